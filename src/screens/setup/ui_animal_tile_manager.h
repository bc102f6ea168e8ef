#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

class ScrollView;
class UI_AnimalTile;
class Widget;

// The stable's list: a card for each owned unit that is not on the grid. Cards come from a pool that only grows.
// Whatever is dropped on this node, or on anything below it, is dropped on the stable.
class UI_AnimalTileManager final : public Component, public HoverHandler {
public:
    static Ref<UI_AnimalTileManager> Instance();

    std::function<void(Node&)> tilePrefab;
    Ref<Node> tileParent;
    Ref<ScrollView> scrollRect;
    Ref<Node> emptyHint;
    int tilePoolBufferSize = 5;

    Widget& Area() const;

    void UpdateTiles();  // Lists the army afresh: by kind in the campaign's order, then by rank.
    static void RefreshTiles();
    void AddToAnimalTiles(int animalID, int armyID, int rank);
    void AddToAnimalTiles(UI_AnimalTile& tile);
    // These two leave the card on show.
    void RemoveFromAnimalTiles(int animalID, int armyID, int rank);
    void RemoveFromAnimalTiles(const UI_AnimalTile& tile);

    void ShowMergeableTiles(int animalID, int rank) const;
    bool CheckForMergeableTiles(const UI_AnimalTile& tile) const;  // Whether it has a partner, here or on the grid.

    Ref<UI_AnimalTile> TileOver() const { return tileOver; }
    void SetTileOver(Ref<UI_AnimalTile> tile);

    // The card of the unit in the hand keeps its place until the drag ends with one of the last two.
    Ref<UI_AnimalTile> TileToDisable() const { return tileToDisable; }
    void SetTileToDisable(Ref<UI_AnimalTile> tile) { tileToDisable = tile; }
    void RemoveTileToDisable();
    void UndoRemoval();

    void EnableScrollView() const;
    void DisableScrollView() const;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine LeaveAtEndOfFrame();
    UI_AnimalTile& TakeFreeTile();
    void IncreasePoolSize(int count);

    std::vector<Ref<UI_AnimalTile>> tilePool;
    int poolIndex = 0;
    std::vector<Ref<UI_AnimalTile>> animalTiles;
    Ref<UI_AnimalTile> tileOver;
    Ref<UI_AnimalTile> tileToDisable;
    RoutineHandle leaving;
};
