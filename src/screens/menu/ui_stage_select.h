#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class Image;
class ScrollSnap;
class StageSelectTile;

// The carousel of the campaign's stages: a few that are won, the current one, and a few ahead.
class UI_StageSelect final : public Component {
public:
    std::function<void(Node&)> tilePrefab;
    Ref<Node> tileParent;
    Ref<ScrollSnap> scrollController;
    Ref<Image> backgroundImage;

    void WhenEnabled();
    // Makes the strip before it first opens, hidden and turned to the current stage, so that its pictures (the era's
    // backdrop first of all) can be painted while the player is elsewhere.
    void BuildAhead();
    // Drops the tiles; the next showing makes new ones.
    void ResetInfo();
    void UpdateBackground(int position) const;
    static void ReturnToMenu();

    Ref<StageSelectTile> CurrentTile() const { return currentTile; }

private:
    void OnFirstFrame() override;
    void BuildTiles();

    std::vector<Ref<StageSelectTile>> tiles;
    Ref<StageSelectTile> currentTile;
};
