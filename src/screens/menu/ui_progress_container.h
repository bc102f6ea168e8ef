#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class UI_ProgressNode;

// The strip that shows how far the player is through the current stage. Its nodes are its children.
class UI_ProgressContainer final : public Component {
public:
    std::function<void(Node&)> nodePrefab;

    void UpdateNodes();

private:
    std::vector<Ref<UI_ProgressNode>> nodes;
};
