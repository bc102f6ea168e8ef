#pragma once

#include <span>
#include <vector>

#include "army/unit_loccation_container.h"
#include "battle/field/grid_element.h"

// One side's rectangle of tiles, centred on its node, with row 0 at the front. A group covers a footprint of tiles: its
// anchor is a place within that footprint, and its pivot is the cell on which the anchor lands.
class GridManager final : public Component {
public:
    using Tiles = std::vector<Ref<GridElement>>;
    using Groups = std::vector<Ref<UnitPrefabContainer>>;

    explicit GridManager(bool isPlayers) : isPlayers(isPlayers) {}

    const bool isPlayers;
    float previewHeight = 0.0f;

    // The tiles

    void GenerateGrid(int columns, int rows, float spacing);
    void InitialiseGrid();
    Vec2i GridSize() const;
    bool OnGrid(int column, int row) const;
    Ref<GridElement> TileAt(Vec2i cell) const;       // Empty off the grid.
    const Tiles& AllTiles() const { return tiles; }  // Row by row from the front.
    GridElement::Neighbours GetNeighbours(const GridElement& tile) const;
    Vec3 GetFrontMostTilePosition() const;

    // Footprints

    bool IsPlacementValid(Vec2i anchor, Vec2i pivot, Vec2i size) const;
    std::vector<Vec2i> GetValidAnchorNodes(Vec2i size, Vec2i pivot) const;
    Tiles GetTiles(Vec2i size, Vec2i anchor, Vec2i pivot) const;

    // Placing

    // One slot for each entry, empty where the entry leaves the grid or overlaps an earlier one.
    Groups PlaceFormationOnGrid(std::span<const UnitLoccationContainer> entries);
    Ref<UnitPrefabContainer> PlaceAnimal(const UnitLoccationContainer& entry);
    // The rest also add a player's group to the formation and the army.
    void PlaceAnimal(UnitPrefabContainer& group, Vec2i anchor, Vec2i pivot);
    bool PlaceAnimal(UnitPrefabContainer& group, const GridElement& tile, bool preview);
    bool PlaceAnimalInGap(UnitPrefabContainer& group);
    bool PlaceAnimalInFreeSpot(UnitPrefabContainer& group);

    // Removing

    void RemoveAnimal(const GridElement& tile);
    void RemoveAllAnimals();
    void RemoveAllButOneAnimalsFromGrid();
    // Forgets who stood where, without telling them: the last battle's groups may be back in use elsewhere.
    void EmptyTiles();

    // While a group is dragged

    bool PreviewAnimal(UnitPrefabContainer& group, const GridElement& tile);
    void ResetPreviews();
    void HighlightMerges(int animalID, int armyID, int animalRank);
    void RemoveMergeHighlights();
    bool AnimalHasMerges(int animalID, int animalRank) const;
    // Merging everything is the army's work; the grid has no part in it.
    void MergeAllAnimals() {}

private:
    Vec3 CentreOf(const Tiles& footprint) const;
    void Stand(UnitPrefabContainer& group, Vec3 position) const;
    void Occupy(UnitPrefabContainer& group, const Tiles& footprint, Vec3 position);
    void ShowPreview(Tiles footprint, TileState state);

    Tiles tiles;
    int rowOffset = 0;  // The number of columns.

    Tiles currentlyPreviewingTiles;
    TileState currentPreviewType = TileState::Empty;
};
