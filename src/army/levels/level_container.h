#pragma once

#include <string_view>
#include <utility>

#include "army/catalogue/animal_rarity.h"
#include "army/levels/level.h"

struct LevelContainer;
struct UnitData;

using LevelContainerPtr = std::shared_ptr<const LevelContainer>;

// A named run of levels, loaded as one file: a stage of the campaign, or a challenge track.
struct LevelContainer {
    // The path is below data/ and has no suffix. Throws DataError.
    static LevelContainerPtr Load(std::string_view path, int positionInCampaign = 0);

    int NumberOfLevels() const { return static_cast<int>(levels.size()); }
    LevelPtr GetLevel(int index) const;  // By level index; empty when it is not here.
    bool ContainsIndex(int index) const { return GetArrayIndex(index) >= 0; }
    int GetArrayIndex(int levelIndex) const;  // -1 when it is not here.
    int GetFirstIndex() const;
    int GetFinalIndex() const;  // -1 without levels.
    int GetNextIndex() const { return GetFinalIndex() + 1; }
    std::vector<int> GetIndexesSorted() const;

    bool HasAnimalUnlock() const;
    AnimalRarity AnimalUnlockRarity() const;  // Of the first kind that it unlocks.
    CurrencyAmounts GetTotalCurrencyRewards() const;
    ChestAmounts GetTotalChestRewards() const;
    // The kind and rank of each boss of the level with this index.
    std::vector<std::pair<const UnitData*, int>> GetBossAnimals(int index) const;

    LocIDs levelName{};
    std::vector<LevelPtr> levels;
    int CurrentIndex = 0;  // Its position in the campaign.
};
