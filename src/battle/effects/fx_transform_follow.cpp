/*
 * Copies the target's pose as soon as it is set; without a target the follower is disabled and the
 * last pose stays.
 */
#include "battle/effects/fx_transform_follow.h"

#include "engine/scene/node.h"

void FxTransformFollow::SetTarget(Ref<Node> target) {
    followTarget = target;
    SetEnabled(static_cast<bool>(target));
    FollowTarget();
}

void FxTransformFollow::FollowTarget() {
    if (!followTarget) return;
    GetNode().SetPosition(followTarget->Position());
    GetNode().SetRotation(followTarget->Rotation());
}
