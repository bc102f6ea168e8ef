#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Makes its node swell and shrink about the scale it starts with.
class PulseScaler final : public Component {
public:
    float speed = 5.0f;
    float scaleMult = 1.1f;  // The scale at the top of a pulse.

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vec3 origScale;
    float progress = 0.0f;
};
