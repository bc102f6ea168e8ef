#pragma once

#include "engine/scene/component.h"

// Keeps an effect on something that moves, without being its child.
class FxTransformFollow final : public Component {
public:
    void SetTarget(Ref<Node> target);
    void FollowTarget();

private:
    void OnEnable() override { FollowTarget(); }
    void OnLateFrame() override { FollowTarget(); }

    Ref<Node> followTarget;
};
