#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Swings its node to and fro about the vertical.
class RotateBackAndForth final : public Component {
public:
    float speed = 1.0f;
    float swivelAmount = 10.0f;  // Degrees each way.

private:
    void OnEnable() override;
    void OnFrame() override;

    Routine GetReady();

    Vec3 origEulerAngles;
    float phase = 0.0f;
    bool readyToSwivel = false;
};
