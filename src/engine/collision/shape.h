#pragma once

#include <optional>

#include "engine/base/math.h"

// A box or an upright capsule, placed in the world.
struct Shape {
    enum class Kind { Box, Capsule };

    // How far a ball travels along the ray before it touches the shape: 0 when it starts in touch, nothing when it
    // misses. A ball of radius 0 is a plain ray.
    std::optional<float> Sweep(const Ray& ray, float ballRadius, float maxDistance) const;
    // Half the size of the upright box that encloses the shape.
    Vec3 Extents() const;

    Kind kind = Kind::Box;
    Vec3 centre;
    Vec3 halfSize;  // Of a capsule: x is the radius and y half the height, caps included.
    Quat rotation;
};
