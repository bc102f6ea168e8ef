#pragma once

#include "engine/scene/component.h"

// Holds its node part of the way from its parent to another node.
class TL_ParentConstraint final : public Component {
public:
    bool isEnabled = true;
    float weight = 0.0f;  // 0 is at the parent, 1 at the target.
    Ref<Node> targetParent;
    Ref<Node> parent;  // The node's own, when empty.

private:
    void OnFrame() override;
};
