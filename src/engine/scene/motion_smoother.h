#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// For a node that is moved in physics steps, which do not keep time with frames: draws it part of the way through its
// last step, so that it glides instead of stuttering. Logic never sees the difference.
class MotionSmoother final : public Component {
private:
    class System;

    void OnEnable() override;

    Vec3 stepStart;
    Vec3 stepMotion;
    Vec3 truePosition;
    bool listed = false;
};
