#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Label;
class ScrollView;
class UI_AnimalTileCollection;

// The album of every kind of unit, found or not, era by era.
class UI_CollectionScreen final : public Component {
public:
    std::function<void(Node&)> animalTilePrefab;
    Ref<Label> animalsAmount;
    Ref<ScrollView> animalsScrollRect;
    std::vector<Ref<Node>> areaContainers;  // By Areas.

    void WhenEnabled();
    void UpdateInfo() { WhenEnabled(); }
    // Makes and fills the album before it first opens, hidden, a few cards a frame, so that its pictures can be painted
    // while the player is elsewhere. Opening it still reports and fills it afresh, as the army may have grown since.
    void BuildAhead();

private:
    void OnFirstFrame() override;

    Routine MakeTilesAhead();
    // The cards not made yet, in the album's order.
    void MakeTiles(int most = std::numeric_limits<int>::max());
    void FillTiles();

    std::vector<Ref<UI_AnimalTileCollection>> tiles;
};
