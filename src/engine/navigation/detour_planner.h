#pragma once

#include <span>
#include <vector>

#include "engine/navigation/walker.h"

// Finds walkers a way round whatever stands still. The crowd's own avoidance only looks at the nearest few bodies, so
// on its own it would leave a walker treading water behind a line of fighters.
class DetourPlanner {
public:
    // What stands still during this step.
    void Clear();
    void Add(Footing footing);
    void Finish();

    // Sets the walker's detour, or ends its walk when it has come up against something that covers its destination.
    void Look(Walker& walker, const Rect& area);
    // The walker's position, moved out of whatever it overlaps by at most the given distance.
    Vec3 PushedClear(const Walker& walker, float maxPush) const;

private:
    // The headings that lead into one footing, in radians from the straight way.
    struct Shadow {
        float from;
        float to;
    };

    std::span<const Footing> Near(Vec3 point, float reach) const;
    float FirstFreeTurn(float side) const;

    std::vector<Footing> footings;  // Sorted by x.
    float largestRadius = 0.0f;
    std::vector<Shadow> shadows;
};
