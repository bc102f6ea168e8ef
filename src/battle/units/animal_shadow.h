#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Keeps a body's shadow on the ground while the model is off it.
class AnimalShadow final : public Component {
public:
    void UpdatePostition(Vec3 position, bool followGround);
    // The height of the ground below, or the shadow's own when there is none.
    float GetY() const;
};
