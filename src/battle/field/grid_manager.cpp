/*
 * Builds one side's tiles and keeps the record of which group stands on them. Dropping a group on
 * a tile runs from that pivot through GetValidAnchorNodes, which tests the footprints that
 * GetTiles makes, to Occupy, which marks the tiles and moves the group. Each tile's currentAnimal
 * is the record that placing, removing and merge highlights share, so one group has to be marked
 * before the next is tested. Previews and highlights change tile states but occupy nothing.
 */
#include "battle/field/grid_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/log.h"
#include "engine/collision/collider.h"
#include "engine/render/model_renderer.h"

namespace {

// By GridDirection.
constexpr std::array<Vec2i, 8> directionValues{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// Before this level the player has not been shown merging.
constexpr int firstMergingLevel = 2;

void BuildTile(Node& node, GridManager& grid, Vec2i cell) {
    constexpr Vec3 pickSize{Global::gridSpacing, 0.02f, Global::gridSpacing};
    auto& tile = node.Add<GridElement>(grid, cell);
    tile.mesh = node.Add<ModelRenderer>("field/tile");
    tile.SetState(TileState::Empty);
    // Enemy tiles stop here: without a collider, tag or layer they are only seen, while the
    // player's can also be picked.
    if (!grid.isPlayers) return;

    node.tag = "Tile";
    node.layer = Global::GridsLayer;
    node.Add<Collider>(Shape::Kind::Box, pickSize, Vec3(0.0f));
}

bool Holds(const GridElement& tile, int animalID, int rank) {
    return tile.Filled() && tile.currentAnimal->ID() == animalID && tile.currentAnimal->Rank() == rank;
}

}  // namespace

void GridManager::GenerateGrid(int columns, int rows, float spacing) {
    for (const auto& tile : tiles) {
        tile->GetNode().SetActive(false);
        tile->GetNode().Destroy();
    }
    tiles.clear();
    // These refer to the tiles just destroyed, and a later ResetPreviews would still set states on
    // them.
    currentlyPreviewingTiles.clear();

    rowOffset = columns;
    // Centres the grid on its node. With 4 columns and 3 rows the middle is (1.5, 1), so cell (0,
    // 0) gets the offset (-1.5, -1) times the spacing; negating y below then puts row 0 at
    // positive z, the front.
    const Vec2 middle = Vec2(columns - 1, rows - 1) * 0.5f;
    for (int index = 0; index < columns * rows; ++index) {
        // Index 6 on a grid of 4 columns is cell (2, 1); TileAt reverses this with 2 + 1 * 4.
        const Vec2i cell{index % columns, index / columns};
        const Vec2 offset = (Vec2(cell) - middle) * spacing;
        Node& node = Instantiate(GetNode(), "Tile", [&](Node& tile) { BuildTile(tile, *this, cell); });
        node.SetLocalPosition({offset.x, Global::gridHeight, -offset.y});
        tiles.push_back(node.Get<GridElement>());
    }
    // Neighbours can be looked up only once the last tile is in the list, since TileAt takes the
    // number of rows from the tile count.
    InitialiseGrid();
}

void GridManager::InitialiseGrid() {
    for (const auto& tile : tiles) tile->neighbours = GetNeighbours(*tile);
}

// The test for an empty list also prevents a division by zero, because rowOffset is 0 until a grid
// is generated.
Vec2i GridManager::GridSize() const { return {rowOffset, tiles.empty() ? 0 : Count(tiles) / rowOffset}; }

bool GridManager::OnGrid(int column, int row) const {
    return column >= 0 && row >= 0 && column < GridSize().x && row < GridSize().y;
}

Ref<GridElement> GridManager::TileAt(Vec2i cell) const {
    return OnGrid(cell.x, cell.y) ? tiles[cell.x + cell.y * rowOffset] : nullptr;
}

GridElement::Neighbours GridManager::GetNeighbours(const GridElement& tile) const {
    GridElement::Neighbours neighbours;
    std::ranges::transform(directionValues, neighbours.begin(),
                           [&](Vec2i step) { return TileAt(tile.GridPosition() + step); });
    return neighbours;
}

// The grid must have been generated, since the tile is dereferenced unchecked.
Vec3 GridManager::GetFrontMostTilePosition() const { return TileAt({0, 0})->GetNode().Position(); }

bool GridManager::IsPlacementValid(Vec2i anchor, Vec2i pivot, Vec2i size) const {
    return std::ranges::all_of(GetTiles(size, anchor, pivot), [](const auto& tile) { return tile && !tile->Filled(); });
}

// Tries each part of the footprint on the pivot and lists those that fit, lowest y first and then
// lowest x. Callers take the first. For a 2x1 group on pivot (3, 0) of a 4-column grid, anchor (0,
// 0) would need column 4 and fails, while anchor (1, 0) covers columns 2 and 3.
std::vector<Vec2i> GridManager::GetValidAnchorNodes(Vec2i size, Vec2i pivot) const {
    std::vector<Vec2i> anchors;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (IsPlacementValid({x, y}, pivot, size)) anchors.emplace_back(x, y);
        }
    }
    return anchors;
}

// From the back corner to the front corner, with an empty entry for each cell that is off the grid.
GridManager::Tiles GridManager::GetTiles(Vec2i size, Vec2i anchor, Vec2i pivot) const {
    // Each cell is pivot - anchor + (x, y). Size 2x1 with anchor (1, 0) and pivot (3, 2) gives (3,
    // 2), then (2, 2). The sum is done in doubles because int subtraction could overflow on an
    // extreme anchor.
    Tiles footprint;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = size.x - 1; x >= 0; --x) {
            // Anchors come from the save, so they may be anything.
            const glm::dvec2 cell = glm::dvec2(pivot) - glm::dvec2(anchor) + glm::dvec2(x, y);
            footprint.push_back(TileAt({TruncToInt(cell.x), TruncToInt(cell.y)}));
        }
    }
    return footprint;
}

GridManager::Groups GridManager::PlaceFormationOnGrid(std::span<const UnitLoccationContainer> entries) {
    Groups groups;
    for (const UnitLoccationContainer& entry : entries) {
        const UnitKind* kind = UnitKind::Find(entry.unitID);
        // The kind is tested first because its footprint is read last. The slot is pushed either
        // way, so results keep the same index as their entries.
        const bool fits = kind && OnGrid(entry.pivotTile.x, entry.pivotTile.y) &&
                          IsPlacementValid(entry.anchorTile, entry.pivotTile, kind->footprint);
        groups.push_back(fits ? PlaceAnimal(entry) : nullptr);
    }
    return groups;
}

Ref<UnitPrefabContainer> GridManager::PlaceAnimal(const UnitLoccationContainer& entry) {
    AnimalPool& pool = *AnimalPool::Instance();
    UnitPrefabContainer& group =
        *(entry.isBoss ? pool.GetBossFromPool(entry.unitID) : pool.GetAnimalFromPool(entry.unitID));
    group.GetNode().SetActive(true);
    group.Reset(isPlayers, entry.unitRank, isPlayers ? entry.armyID : -1);

    // Nothing is checked here: an entry must already have passed the tests in
    // PlaceFormationOnGrid, because Occupy and CentreOf dereference the footprint's tiles.
    const Tiles footprint = GetTiles(group.AnimalSize(), entry.anchorTile, entry.pivotTile);
    // A boss still fills its footprint's tiles, although it stands at its own position and not
    // over them.
    Occupy(group, footprint, entry.isBoss ? FightArea::Instance()->GetBossPosition() : CentreOf(footprint));
    group.PlaceAnimal(footprint, entry.anchorTile, entry.pivotTile, false, isPlayers);
    return group;
}

void GridManager::PlaceAnimal(UnitPrefabContainer& group, Vec2i anchor, Vec2i pivot) {
    const Tiles footprint = GetTiles(group.AnimalSize(), anchor, pivot);
    Occupy(group, footprint, CentreOf(footprint));
    group.PlaceAnimal(footprint, anchor, pivot, true, isPlayers);
}

bool GridManager::PlaceAnimal(UnitPrefabContainer& group, const GridElement& tile, bool preview) {
    const Vec2i pivot = tile.GridPosition();
    const auto anchors = GetValidAnchorNodes(group.AnimalSize(), pivot);
    if (anchors.empty()) return false;

    if (preview) {
        // A preview only lifts the group over the spot. No tile is marked, so there is nothing to
        // undo when the drag moves on.
        Stand(group, CentreOf(GetTiles(group.AnimalSize(), anchors.front(), pivot)) + Axis::up * previewHeight);
    } else {
        PlaceAnimal(group, anchors.front(), pivot);
    }
    return true;
}

bool GridManager::PlaceAnimalInGap(UnitPrefabContainer& group) {
    // Every tile is tried as the pivot, from the front row back, so a group that needs several
    // tiles still finds a gap further on.
    for (const auto& tile : tiles) {
        if (PlaceAnimal(group, *tile, false)) return true;
    }
    Log::Info("No room on grid for {}", group.GetNode().name);
    return false;
}

bool GridManager::PlaceAnimalInFreeSpot(UnitPrefabContainer& group) {
    // Only the first unfilled tile is tried, unlike in PlaceAnimalInGap, so false can also mean
    // that a large group did not fit around that one tile.
    const auto free = std::ranges::find_if(tiles, [](const auto& tile) { return !tile->Filled(); });
    return free != tiles.end() && PlaceAnimal(group, **free, false);
}

Vec3 GridManager::CentreOf(const Tiles& footprint) const {
    // Relies on GetTiles going from one corner to the opposite one: the midpoint of the two is the
    // centre for any size, and a single tile is averaged with itself.
    return (footprint.front()->GetNode().Position() + footprint.back()->GetNode().Position()) * 0.5f;
}

void GridManager::Stand(UnitPrefabContainer& group, Vec3 position) const {
    group.GetNode().SetRotation(GetNode().Rotation());
    group.ChangePosition(position);
}

void GridManager::Occupy(UnitPrefabContainer& group, const Tiles& footprint, Vec3 position) {
    for (const auto& tile : footprint) tile->currentAnimal = group;
    Stand(group, position);
}

void GridManager::RemoveAnimal(const GridElement& tile) {
    if (tile.Filled()) tile.currentAnimal->RemoveFromGrid(true);
}

void GridManager::RemoveAllAnimals() {
    for (const auto& tile : tiles) RemoveAnimal(*tile);
}

void GridManager::RemoveAllButOneAnimalsFromGrid() {
    Ref<UnitPrefabContainer> kept;
    for (const auto& tile : tiles) {
        // A copy, so that group stays usable whatever the removal does to the tile's own entry.
        const Ref<UnitPrefabContainer> group = tile->currentAnimal;
        // The first group found from the front is the one kept, and its other tiles are passed
        // over by the comparison below.
        if (!kept) kept = group;
        if (!group || group == kept) continue;

        MasterManager::ArmyManager().RemoveFromFormation(*group);
        MasterManager::BattleManager().RemoveFromCurrentAnimals(group->GetAnimals());
        group->RemoveFromGrid(true);
    }
}

void GridManager::EmptyTiles() {
    for (const auto& tile : tiles) tile->currentAnimal = nullptr;
}

bool GridManager::PreviewAnimal(UnitPrefabContainer& group, const GridElement& tile) {
    // A filled pivot can only be a merge. Each anchor tried lies within the footprint, so the
    // pivot is always among the tiles that must be free, and the search below then finds nothing.
    if (tile.Filled() && tile.currentAnimal->CanMergeWith(group) && !tile.currentAnimal->FilledTiles().empty()) {
        ShowPreview(tile.currentAnimal->FilledTiles(), TileState::Merging);
        return true;
    }
    const auto anchors = GetValidAnchorNodes(group.AnimalSize(), tile.GridPosition());
    if (anchors.empty()) {
        ResetPreviews();
        return false;
    }
    ShowPreview(GetTiles(group.AnimalSize(), anchors.front(), tile.GridPosition()), TileState::Previewing);
    return true;
}

void GridManager::ShowPreview(Tiles footprint, TileState state) {
    // Has to come before the new state is set: it reads the old preview type, and would otherwise
    // wipe the new colours from tiles shared by both previews.
    ResetPreviews();
    for (const auto& tile : footprint) tile->SetState(state);
    currentlyPreviewingTiles = std::move(footprint);
    currentPreviewType = state;
}

void GridManager::ResetPreviews() {
    // A merge partner's tiles stay lit for as long as the drag lasts.
    const TileState rest = currentPreviewType == TileState::Merging ? TileState::Previewing : TileState::Empty;
    // The exchange empties the list first, so a second call changes nothing.
    for (const auto& tile : std::exchange(currentlyPreviewingTiles, {})) tile->SetState(rest);
}

void GridManager::HighlightMerges(int animalID, int armyID, int animalRank) {
    if (animalRank == Global::maxRank || MasterManager::LevelManager().CurrentCampaignLevelIndex() < firstMergingLevel)
        return;
    for (const auto& tile : tiles) {
        // The army ID leaves out the dragged group itself, which would otherwise match its own
        // kind and rank.
        if (Holds(*tile, animalID, animalRank) && tile->currentAnimal->ArmyID() != armyID)
            tile->SetState(TileState::Previewing);
    }
}

void GridManager::RemoveMergeHighlights() {
    // Also clears partner tiles that ResetPreviews left lit, so it belongs after that call; the
    // other way round, they would light up again.
    for (const auto& tile : tiles) tile->SetState(TileState::Empty);
}

bool GridManager::AnimalHasMerges(int animalID, int animalRank) const {
    // No army ID is compared here, so a group that is itself on the grid counts as its own match.
    return std::ranges::any_of(tiles, [=](const auto& tile) { return Holds(*tile, animalID, animalRank); });
}
