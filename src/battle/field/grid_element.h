#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class GridManager;
class ModelRenderer;
class UnitPrefabContainer;

enum class TileState { Empty, Previewing, Filled, Merging };

// North is towards the enemy.
enum class GridDirection { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

// One tile of a placement grid.
class GridElement final : public Component {
public:
    using Neighbours = std::array<Ref<GridElement>, 8>;  // By GridDirection; empty off the grid.

    GridElement(Ref<GridManager> owner, Vec2i coord) : owner(owner), coord(coord) {}

    Vec2i GridPosition() const { return coord; }
    bool Filled() const { return static_cast<bool>(currentAnimal); }
    TileState State() const { return currentState; }
    void SetState(TileState state);

    // These ask the grid, with this tile as the pivot.
    bool PlaceAnimal(UnitPrefabContainer& group, bool preview = false);
    bool PreviewAnimal(UnitPrefabContainer& group);
    void StopPreviewing();
    void RemoveAnimal();

    Ref<UnitPrefabContainer> currentAnimal;
    Neighbours neighbours;
    Ref<ModelRenderer> mesh;

private:
    Ref<GridManager> owner;
    Vec2i coord;
    TileState currentState = TileState::Empty;
};
