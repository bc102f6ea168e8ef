/*
 * Prepares the ground for a level: sizes and places the two grids, fills them with the player's
 * saved formation, newly gained animals and the level's enemies, then frames the camera on the
 * result. SetUpFightArea runs these steps in a fixed order, since each reads what the earlier ones
 * left in the grids and the battle manager. Initialise must have found both grids before that.
 * Afterwards the class mostly passes placing and merge requests on to the player's grid.
 */
#include "battle/field/fight_area.h"

#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/grid_manager.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace {

struct Registered {
    Ref<FightArea> area;
};

// From a grid's centre to the middle of its front row.
float HalfDepth(const GridManager& grid) {
    // The distance is absolute, so it serves both grids, whose front rows lie on opposite sides of
    // their centres.
    return std::abs(grid.GetNode().Position().z - grid.GetFrontMostTilePosition().z);
}

// From the origin to the grid's far corner, in x and z.
Vec2 ReachOf(const GridManager& grid) {
    // Counts on a grid centred on x = 0. With a spacing of 1, a grid of 6 by 8 at z = -5 reaches
    // (3, 4 + 5), or (3, 9).
    return Vec2(grid.GridSize()) * (Global::gridSpacing / 2) + Vec2(0.0f, std::abs(grid.GetNode().Position().z));
}

void Resize(GridManager& grid, Vec2i size) {
    // StartFight hides the grids, so they are shown again here. Tiles of the right size are
    // emptied and reused.
    grid.GetNode().SetActive(true);
    grid.EmptyTiles();
    if (grid.GridSize() != size) grid.GenerateGrid(size.x, size.y, Global::gridSpacing);
}

void MoveToZ(Node& node, float z) { node.SetPosition({node.Position().x, node.Position().y, z}); }

}  // namespace

Ref<FightArea> FightArea::Instance() { return World::Get<Registered>().area; }

void FightArea::Initialise() {
    // Calling this again on the registered area is allowed and simply looks up the grids anew.
    if (Instance() && Instance() != this) {
        Log::Error("Two fight areas are present in scene. Destroying new instance.");
        GetNode().Destroy();
        return;
    }
    World::Get<Registered>().area = this;
    for (const auto& grid : GetNode().FindAllBelow<GridManager>(Search::IncludeHidden)) {
        (grid->isPlayers ? playerGrid : enemyGrid) = grid;
        grid->InitialiseGrid();
    }
}

void FightArea::SetUpFightArea() { SetUpFightArea(MasterManager::LevelManager().GetCurrentCampaignLevel()); }

void FightArea::SetUpFightArea(LevelPtr level) {
    currentLevel = std::move(level);
    MasterManager::ArmyManager().ValidateArmy();
    LayOutGrids();
    // The saved formation goes first to claim its own tiles; new animals then fill the gaps. Both
    // need the grids laid out, as Resize empties them.
    PlacePlayerFormation();
    PlaceNewAnimalQueueOnGrid();
    PlaceEnemies();
    enemyGrid->GetNode().SetActive(IsChallengeLevel());
    // Comes last because the side view is measured from the enemies just placed.
    FrameCamera();
}

void FightArea::LayOutGrids() {
    // The player's grid grows with the campaign, whatever level is fought on it.
    Resize(*playerGrid, MasterManager::LevelManager().GetCurrentCampaignLevel()->levelGridSize);
    Resize(*enemyGrid, currentLevel->levelGridSize);
    // The sizes must be settled first, since the positions depend on how deep each grid is; the
    // reach below in turn reads the new positions.
    UpdateGridPositions(IsChallengeLevel() ? currentLevel->gridDistanceFromPlayer : distanceBetweenGrids);
    MasterManager::AreaManager().UpdateGroundTextureOffset(currentLevel->levelGridSize);
    MasterManager::AreaManager().FitBattlefield(glm::max(ReachOf(*playerGrid), ReachOf(*enemyGrid)));
}

// The distance is measured between the front rows, with the origin halfway. For a distance of 4
// and half depths of 3 and 2, the centres go to -5 and 4, and the front rows to -2 and 2.
void FightArea::UpdateGridPositions(float distance) {
    MoveToZ(playerGrid->GetNode(), -distance / 2 - HalfDepth(*playerGrid));
    MoveToZ(enemyGrid->GetNode(), distance / 2 + HalfDepth(*enemyGrid));
}

Vec3 FightArea::GetBossPosition() const {
    return playerGrid->GetNode().Position() + Axis::forward * (HalfDepth(*playerGrid) + bossDistanceFromPlayerGrid);
}

void FightArea::PlacePlayerFormation() {
    ArmyManager& army = MasterManager::ArmyManager();
    const auto formation = army.CurrentFormation();
    const auto groups = playerGrid->PlaceFormationOnGrid(formation);
    // groups runs parallel to formation, with an empty entry where a group could not be placed, so
    // i leads back to the IDs of the one left out.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i]) {
            MasterManager::BattleManager().AddToCurrentAnimals(groups[i]->GetAnimals(), true);
        } else {
            // It no longer fits where it was saved, and waits in the stable.
            army.RemoveFromFormation(formation[i].armyID);
            army.ModifyAvailable(formation[i].unitID, formation[i].armyID, false);
        }
    }
}

void FightArea::PlaceEnemies() {
    for (const auto& group : enemyGrid->PlaceFormationOnGrid(currentLevel->levelUnits)) {
        // An enemy group that does not fit is left out of the battle.
        if (group) MasterManager::BattleManager().AddToCurrentAnimals(group->GetAnimals(), false);
    }
}

// The top view shows the player's grid; the side view shows all of the enemy as well.
void FightArea::FrameCamera() const {
    constexpr float margin = 0.6f;
    constexpr float frontRowHeadroom = 0.7f;
    constexpr float groundBehindPerHeight = 1.3f;  // How much ground a body hides from the side view.

    const Vec3 centre = playerGrid->GetNode().Position();
    const Vec2 half = Vec2(playerGrid->GridSize()) * (Global::gridSpacing / 2) + margin;
    Rect own{Vec2(centre.x, centre.z) - half, Vec2(centre.x, centre.z) + half};
    Rect both = own;
    for (const auto& unit : MasterManager::BattleManager().ViewEnemies(true)) {
        const Vec3 position = unit->Position();
        // Taken to both sides of x = 0, so one enemy far out widens the view without shifting it.
        // At x = -3 with a radius of 1 the reach is 4.6.
        const float reach = std::abs(position.x) + unit->AnimalRadius() + margin;
        const float height = unit->Kind().height * unit->DesignContainer().Scale().y;
        both.min.x = std::min(both.min.x, -reach);
        // A body 2 high at z = 5 extends the area to 5 + 2 * 1.3 = 7.6.
        both.max = glm::max(both.max, {reach, position.z + height * groundBehindPerHeight});
    }
    // Added after both was copied from own, so the side view does not get this headroom.
    own.max.y += frontRowHeadroom;
    BattlefieldCamera::Instance()->FrameSetUp(both, own);
}

void FightArea::StartFight() {
    playerGrid->GetNode().SetActive(false);
    enemyGrid->GetNode().SetActive(false);
}

void FightArea::PlaceNewAnimalQueueOnGrid() {
    ArmyManager& army = MasterManager::ArmyManager();
    const std::vector<int> queue = army.GetNewAnimalQueue();
    // Leaves before the sound, which is for new arrivals only.
    if (queue.empty()) return;

    for (const int armyID : queue) {
        int id = 0;
        UnitContainer unit;
        if (!army.TryGetAnimalIDAndUnit(armyID, id, unit)) {
            Log::Error("Attempted to add animal that doesn't exist from new animal queue, id is {}", armyID);
        } else if (!MasterManager::BattleManager().GetFromCurrent(armyID)) {
            Log::Info("Adding armyID {} from new animal queue", armyID);
            PlaceAnimalOnPlayerGrid(id, unit.unitRank, armyID);
        }
    }
    Audio::Play("UI_PlaceAnimal");
    // The queue is emptied whatever became of its entries, so none is tried again at the next
    // set-up.
    army.ClearNewAnimalQueue();
}

bool FightArea::PlaceAnimalOnPlayerGrid(int id, int rank, int armyIndex) {
    UnitPrefabContainer& group = *AnimalPool::Instance()->GetAnimalFromPool(id);
    group.GetNode().SetActive(true);
    // The group gets its rank and army index before the grid looks for a gap, and is hidden again
    // if there is none.
    group.Reset(true, rank, armyIndex);
    const bool placed = playerGrid->PlaceAnimalInGap(group);
    group.GetNode().SetActive(placed);
    if (placed) group.StartSheening();
    return placed;
}

// Takes the tile from the caller, where the overload above searches for a gap.
void FightArea::PlaceAnimalOnPlayerGrid(UnitPrefabContainer& group, Vec2i anchor, Vec2i pivot) {
    playerGrid->PlaceAnimal(group, anchor, pivot);
}

void FightArea::ClearPlayerGrid() { playerGrid->RemoveAllButOneAnimalsFromGrid(); }

bool FightArea::AnimalCanMerge(int animalID, int animalRank) const {
    return playerGrid->AnimalHasMerges(animalID, animalRank);
}

void FightArea::PreviewMerges(int animalID, int armyID, int animalRank) {
    playerGrid->HighlightMerges(animalID, armyID, animalRank);
}

void FightArea::StopPreviewingMerges() { playerGrid->RemoveMergeHighlights(); }
