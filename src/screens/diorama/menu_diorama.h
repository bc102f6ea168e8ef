#pragma once

#include <vector>

#include "battle/effects/fx_types.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Animator;
class MenuToyContainer;
class Unit;
class UnitPrefabContainer;

// The little scene behind the main menu, where the player's best units stand round the idle chest.
class MenuDiorama final : public Component {
public:
    static Ref<MenuDiorama> ActiveInstance();  // The one made last.

    std::vector<Ref<MenuToyContainer>> menuToyContainers;  // Small kinds take the first ones.
    Ref<Animator> chestAnimator;

    // Chooses the toys, once in each visit to the menu.
    void Activate();
    void SpawnToys() const;

    // A full chest hums, but only on the menu itself.
    static bool ShouldPlayDioramaAudio();
    static void CheckAudio();
    static void DisableAudio();

    // The skirmish (menu_diorama_skirmish.cpp): a beaten raider pays a coin into the chest, and another takes its
    // place. No diorama starts one, so its lists have no places.

    Ref<Node> enemySpawnPoint;
    Ref<Node> playerDefensePoint;
    int enemySpawnCount = 0;
    int playerSpawnCount = 0;
    float playerTargetDistance = 3.0f;
    FXTypes coinFX = FXTypes::MenuCoinDeath;
    float coinWaitTime = 0.6f;
    float coinLifeSpan = 1.2f;
    float chanceToSpawnUnlockableAnimal = 0.5f;
    int levelLookAhead = 50;

    void ShowCoinFX(Vec3 position);
    void OnEnemyDie();
    void UpdateTargets() const;
    // Empty when no kind that fights alone and hand to hand turns up.
    Ref<UnitPrefabContainer> SpawnAnimal(bool isPlayer) const;
    Ref<Unit> GetTargetForPlayer() const;
    Ref<Unit> GetTargetForEnemy() const;
    Vec3 GetDefencePointPosition() const;

private:
    struct Coin {
        Ref<Node> effect;
        float age = 0.0f;
        bool collected = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void FollowIdleChest() const;
    void AdvanceCoins();

    std::vector<Coin> activeCoins;
    std::vector<Ref<UnitPrefabContainer>> enemies;
    std::vector<Ref<UnitPrefabContainer>> friendlyAnimals;
    bool isActivated = false;
};
