/*
 * Keeps a box as two opposite corners; Radius reaches from its centre to a corner.
 */
#pragma once

#include "engine/base/math.h"

// An upright box round something.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    float Radius() const { return Length(Size()) * 0.5f; }
};
