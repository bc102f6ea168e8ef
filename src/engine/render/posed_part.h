#pragma once

#include "engine/base/color.h"

// One part of a model, as it is to be drawn now.
struct PosedPart {
    Mat4 matrix{1.0f};  // From the model's rest pose to the world.
    Color tint;
};
