#pragma once

#include "engine/base/math.h"

// A place and a turn to put something in.
struct StoredPose {
    Vec3 position;
    Vec3 rotation;  // Euler degrees.
};
