#pragma once

#include "army/levels/level.h"
#include "engine/scene/component.h"

class GridManager;
class UnitPrefabContainer;

// The battlefield: the two grids and the level that is fought on them. The player's grid faces +z and the enemy's faces
// back, with z = 0 midway between their front rows.
class FightArea final : public Component {
public:
    static Ref<FightArea> Instance();  // Empty until Initialise.
    static bool HasInitialised() { return static_cast<bool>(Instance()); }

    float distanceBetweenGrids = 0.0f;  // From front row to front row, on a campaign level.
    float bossDistanceFromPlayerGrid = 0.0f;

    void Initialise();

    // Lays out the grids and stands both armies on them: for the campaign's current level, or for the given one.
    void SetUpFightArea();
    void SetUpFightArea(LevelPtr level);
    void StartFight();

    const LevelPtr& CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(LevelPtr level) { currentLevel = std::move(level); }
    bool IsChallengeLevel() const { return currentLevel && currentLevel->challengeLevel != ChallengeLevel::None; }

    GridManager& PlayerGrid() const { return *playerGrid; }
    GridManager& EnemyGrid() const { return *enemyGrid; }
    void UpdateGridPositions() { UpdateGridPositions(distanceBetweenGrids); }
    void UpdateGridPositions(float distance);
    Vec3 GetBossPosition() const;

    // Stands the units that were gained since the last set-up in the grid's gaps.
    void PlaceNewAnimalQueueOnGrid();
    bool PlaceAnimalOnPlayerGrid(int id, int rank, int armyIndex);  // False when there is no room.
    void PlaceAnimalOnPlayerGrid(UnitPrefabContainer& group, Vec2i anchor, Vec2i pivot);
    void ClearPlayerGrid();

    bool AnimalCanMerge(int animalID, int animalRank) const;
    void PreviewMerges(int animalID, int armyID, int animalRank);
    void StopPreviewingMerges();

private:
    void LayOutGrids();
    void PlacePlayerFormation();
    void PlaceEnemies();
    void FrameCamera() const;

    Ref<GridManager> playerGrid;
    Ref<GridManager> enemyGrid;
    LevelPtr currentLevel;
};
