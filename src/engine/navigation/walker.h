#pragma once

#include <optional>

#include "engine/base/math.h"

// A round patch of ground that nobody can walk through.
struct Footing {
    Vec3 centre;
    float radius = 0.0f;
};

// One member of a Crowd. Its owner gives it orders between steps; the crowd moves it.
struct Walker {
    void HeadFor(Vec3 point) {
        destination = point;
        closestApproach = Length(Flat(point - position));
        secondsWithoutProgress = 0.0f;
        secondsUntilLook = 0.0f;
    }

    Vec3 position;
    float radius = 0.25f;
    float speed = 2.0f;
    float acceleration = 12.0f;
    bool standing = false;  // Holds its ground: the others go round and cannot shove it.
    std::optional<Vec3> destination;

    Vec3 velocity;  // The ground really covered, pushing and being pushed included.
    Vec3 stride;    // The velocity it is trying for: steadier, and so the better thing to face along.
    float closestApproach = 0.0f;
    float secondsWithoutProgress = 0.0f;

    int slot = -1;
    Vec3 swerve;  // What dodging those who move adds to its velocity.
    float secondsUntilLook = 0.0f;
    std::optional<Vec3> detour;  // The direction it takes while something stands in the straight way.
    float detourSide = 0.0f;     // +1 or -1 once it has chosen a way round.
};
