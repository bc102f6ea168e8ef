#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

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
    // Makes and fills the album before it first opens, hidden, so that its pictures can be painted while the player is
    // elsewhere. Opening it still reports and fills it afresh, as the army may have grown in between.
    void BuildAhead();

private:
    void OnFirstFrame() override;

    void MakeTiles();
    void FillTiles();

    std::vector<Ref<UI_AnimalTileCollection>> tiles;
};
