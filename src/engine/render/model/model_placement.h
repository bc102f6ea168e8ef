#pragma once

#include <vector>

#include "engine/base/random_generator.h"
#include "engine/render/model/model_line.h"

// Where one copy of a line goes.
struct ModelPlacement {
    Mat4 transform{1.0f};
    bool mirrored = false;  // Left and right have changed places.
};

// The copies that a line's options ask for: it is scaled and turned about `origin`, moved by `offset` and "at", and
// then repeated by "m", "mz", "ring", "row" and "scatter" in the order they are written.
std::vector<ModelPlacement> PlacementsOf(const ModelLine& line, Vec3 origin, Vec3 offset, RandomGenerator& random);
