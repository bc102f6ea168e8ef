#pragma once

#include <span>
#include <vector>

#include "army/levels/level.h"
#include "battle/battle_settings.h"
#include "engine/base/lists.h"
#include "engine/scene/component.h"

class Unit;
class UnitPrefabContainer;

// Why the enemy is being made weaker.
enum class DamageNerfType { Loss, Moving };

// Keeps the two armies, drives every unit while they fight, decides who has won and pays for it. Its lists are the only
// record of who is on the field: nothing searches the scene for units.
class BattleManager final : public Component {
public:
    NAMED_MEMBER_ENUM(InstantWinType, PLAYER_WIN, ENEMY_WIN, CALCULATE_WINNER);
    using Army = std::vector<Ref<Unit>>;

    explicit BattleManager(BattleSettings settings) : settings(std::move(settings)) {}

    void Initialise();

    // The battle

    void StartBattle();
    void ActivateAnimals();
    void PauseUnits(bool paused);
    // Only the first call of a battle ends it.
    void EndBattle(bool surrender = false, InstantWinType winType = InstantWinType::CALCULATE_WINNER);
    void GiveUp();
    void InstantWin(InstantWinType type);
    void EraseArmies();

    // Stays true while the winners celebrate, until the end-of-round panel opens.
    bool BattleInProgress() const { return battleInProgress; }
    // From the end of a battle until its end-of-round panel opens, while the winners celebrate.
    bool RoundIsOver() const { return static_cast<bool>(eor); }
    void SetBattleInProgress(bool inProgress) { battleInProgress = inProgress; }
    const LevelPtr& LastLevelCompleted() const { return lastLevelCompleted; }  // None after a loss.

    // The armies

    void AddToCurrentAnimals(Ref<Unit> unit, bool isPlayer = true);
    void AddToCurrentAnimals(std::span<const Ref<Unit>> units, bool isPlayer = true);
    void RemoveFromCurrentAnimals(Ref<Unit> unit, bool isPlayer = true, bool updateCounts = true);
    void RemoveFromCurrentAnimals(std::span<const Ref<Unit>> units, bool isPlayer = true);
    void MergerAllAnimals();
    void UpdateUnitCounts() const;
    Ref<UnitPrefabContainer> GetFromCurrent(int armyID) const;

    // Copies, so the caller may kill as it goes.
    Army PlayerArmy() const { return player.units; }
    Army EnemyArmy() const { return enemy.units; }
    Army GetEnemies(bool isPlayer) const { return ViewEnemies(isPlayer); }
    Army GetFriendlies(bool isPlayer) const { return ViewEnemies(!isPlayer); }
    // The live list, for searches that change nothing.
    const Army& ViewEnemies(bool isPlayer) const { return isPlayer ? enemy.units : player.units; }

    int PlayerArmySize() const { return Count(player.units); }
    int EnemyArmySize() const { return Count(enemy.units); }
    bool FinalAnimal() const { return PlayerArmySize() < 2; }
    static float GetTotalHealth(std::span<const Ref<Unit>> units);
    static float GetTotalDPS(std::span<const Ref<Unit>> units);

    // Where they stand. "Enemy" is the side that opposes isPlayer.

    Vec3 GetMidPointOfEnemyArmy(bool isPlayer) const;
    Vec2 GetEnemyArmyXBounds(bool isPlayer) const;  // The smallest and the largest x.
    Vec3 GetPointBehindEnemyArmy(bool isPlayer, float distanceBehind) const;
    // `bounds` is how far any unit is off the reference's line of sight: pitch and yaw, in degrees.
    Vec3 GetCenterPointAndBoundsOfBothArmies(Vec2& bounds, const Node& reference) const;
    Vec3 GetEmptyPositionNearPoint(Vec3 referencePoint, float radius, float maxDistance) const;

    // Rewards

    void GiveRewardsForLevel(const LevelPtr& level, bool showRewards);
    void GiveRewardsForLevel(int levelId, bool showRewards);
    void GiveRewards() { GiveRewardsForLevel(lastLevelCompleted, true); }

    // The nerf: a campaign level's enemies hit more softly after each loss, and once the player has tried another
    // formation.

    void AddToNerf(DamageNerfType type);
    float CurrentNerfMultiplier() const;
    void UpdateEnemyAnimalDamage();
    void ResetNerfs();

    // For the groups of bosses

    const Curve& BossSizeDecreaseCurve() const { return settings.bossSizeDecreaseCurve; }
    float BossSizeDecreaseTime() const { return settings.bossSizeDecreaseTime; }
    float BossSizeDecreasePercentage() const { return settings.bossSizeDecreasePercentage; }
    float BossDropHeight() const { return settings.bossDropHeight; }
    float BossDropSpeed() const { return settings.bossDropSpeed; }
    const Curve& BossDropCurve() const { return settings.bossDropCurve; }

private:
    struct Side {
        Army units;
        // Deciding is costly, so one unit of a side does it in each physics step.
        int nextToDecide = 0;
        float startingHealth = 0.0f;
    };

    void OnFrame() override;
    void OnPhysicsStep() override;

    Side& SideOf(bool isPlayer) { return isPlayer ? player : enemy; }
    Army BothArmies() const;
    template <class Function>
    void ForEachUnit(Function function);

    void Win(const LevelPtr& level);
    void Lose(const Level& level, bool surrender);
    void MoveOnFrom(const Level& level);
    Routine EORWait(bool win);
    static void TriggerAnimalCelebrate(const Army& winners);
    void ClearNerf();

    BattleSettings settings;
    Side player;
    Side enemy;

    bool battleInProgress = false;
    bool surrendering = false;
    RoutineHandle eor;
    LevelPtr lastLevelCompleted;

    float currentNerf = 0.0f;  // Percent; 0 or less.
    bool movingNerfClaimed = false;
};
