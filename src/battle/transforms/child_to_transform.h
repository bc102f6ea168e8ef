#pragma once

#include "engine/scene/node.h"

// Moves its node under another as soon as it is made: where it stands, or else onto the new parent's origin.
class ChildToTransform final : public Component {
public:
    ChildToTransform(Ref<Node> targetParent, bool maintainOffset)
        : targetParent(targetParent), maintainOffset(maintainOffset) {}

private:
    void OnCreate() override {
        GetNode().SetParent(targetParent, maintainOffset);
        if (!maintainOffset) GetNode().SetLocalPosition({});
    }

    Ref<Node> targetParent;
    bool maintainOffset;
};
