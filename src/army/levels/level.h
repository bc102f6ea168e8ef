#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "army/catalogue/animals.h"
#include "army/chest_types.h"
#include "army/currency.h"
#include "army/levels/challenge_level.h"
#include "army/levels/level_prefab_info.h"
#include "army/unit_loccation_container.h"

enum class LocIDs;

using CurrencyAmounts = std::array<int, EnumCount<Currency>()>;  // By Currency.
using ChestAmounts = std::array<int, EnumCount<ChestTypes>()>;   // By ChestTypes.

// One battle of the campaign or of a challenge track: the enemy army, and what beating it pays.
struct Level {
    // The four numbers as they stand for this player, after downloaded difficulty and the test groups' tuning.
    float HealthMultiplier() const;
    float DamageMultiplier() const;
    CurrencyAmounts CurrencyRewards() const;
    int ActualBaseCoinReward() const;

    static int Compare(const Level& x, const Level& y) {
        return (x.levelIndex > y.levelIndex) - (x.levelIndex < y.levelIndex);
    }

    int levelIndex = 0;
    ChallengeLevel challengeLevel = ChallengeLevel::None;
    std::optional<LevelPrefabInfo> overrideLevelPrefab;  // Scenery of its own, reached through the time warp.

    Vec2i levelGridSize{};                // Columns and rows.
    float gridDistanceFromPlayer = 0.0f;  // On a challenge level.
    std::vector<UnitLoccationContainer> levelUnits;
    bool hasBoss = false;
    LocIDs bossName{};
    float healthMultiplier = 1.0f;
    float damageMultiplier = 1.0f;

    int baseCoinReward = 0;
    CurrencyAmounts currencyRewards{};
    ChestAmounts chestRewards{};
    bool unlocksAnimal = false;
    Animals animalUnlockable{};
    bool advertiseRewards = false;  // The progress strip shows the rewards.
};

// Shared, so that a level outlives its stage's unloading for as long as a battle or a screen shows it.
using LevelPtr = std::shared_ptr<const Level>;
