/*
 * Declares the challenge screen's component, which its layout supplies with a tile builder and a
 * parent node.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class ChallengeTile;

// The list of the challenge tracks.
class UI_ChallengeScreen final : public Component {
public:
    // Has to be set before OnFirstFrame, which builds the tiles with it.
    std::function<void(Node&)> challengeTilePrefab;
    Ref<Node> tilesParent;

    void WhenEnabled();

private:
    void OnFirstFrame() override;
    void OnAppFocus(bool focused) override;

    std::vector<Ref<ChallengeTile>> tiles;
};
