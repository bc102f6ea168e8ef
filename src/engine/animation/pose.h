#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

// What an animation does to one thing, on top of where and how that thing is at rest.
struct Pose {
    Vec3 offset{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees.
    Vec3 scale{1.0f};
    Color tint;  // Multiplies; its alpha fades.
    bool visible = true;
};

// A component that takes the poses meant for its node, as a widget does. Without one, a pose moves the node itself.
class Posable {
public:
    virtual void SetPose(const Pose& pose) = 0;

protected:
    ~Posable() = default;
};
