#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// A screen's one-time hints. Each time the screen opens it shows the first that the player has not dismissed yet.
class MiniFTUE final : public Component {
public:
    Ref<Node> ftueHierarchy;  // The layer that holds the hints.
    std::vector<Ref<Node>> ftues;

    // Dismisses the hint that is showing, for good. Throws when there is none.
    void MiniFTUEComplete();
    static std::string GetPlayerPrefsKey(const Node& hint);

private:
    void OnEnable() override;

    Ref<Node> currentFTUE;
};
