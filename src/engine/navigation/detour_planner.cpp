/*
 * Leads walkers round standing bodies by working out which headings those bodies block. Clear, Add
 * and Finish must run in that order before Look or PushedClear, since Near searches the sorted
 * footings by halves. Look turns the footings in reach into shadows, FirstFreeTurn finds the
 * smallest clear turn on each side, and the cheaper one is stored in the walker. The walker also
 * remembers its side, so later looks tend to keep to it.
 */
#include "engine/navigation/detour_planner.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float lookAhead = 1.0f;
constexpr float elbowRoom = 0.03f;
constexpr float sharpestTurn = 0.8f * pi;
// How much shorter the other way round must be before a walker changes its mind.
constexpr float changeOfMind = 0.6f * pi;

// Angle 0 faces positive z and a quarter turn faces positive x, matching the atan2(x, z) calls in
// Look.
Vec3 Heading(float radians) { return {std::sin(radians), 0.0f, std::cos(radians)}; }

}  // namespace

void DetourPlanner::Clear() {
    footings.clear();
    largestRadius = 0.0f;
}

void DetourPlanner::Add(Footing footing) {
    footings.push_back(footing);
    largestRadius = std::max(largestRadius, footing.radius);
}

void DetourPlanner::Finish() {
    std::stable_sort(footings.begin(), footings.end(),
                     [](const Footing& a, const Footing& b) { return a.centre.x < b.centre.x; });
}

std::span<const Footing> DetourPlanner::Near(Vec3 point, float reach) const {
    const auto firstFrom = [this](float x) {
        return std::partition_point(footings.begin(), footings.end(), [x](const Footing& f) { return f.centre.x < x; });
    };
    // Filters by x alone, and widens by the largest radius so that no big footing is missed.
    // Callers must still test each result.
    return {firstFrom(point.x - reach - largestRadius), firstFrom(point.x + reach + largestRadius)};
}

void DetourPlanner::Look(Walker& walker, const Rect& area) {
    const Vec3 way = Flat(*walker.destination - walker.position);
    const float straight = std::atan2(way.x, way.z);
    const float reach = walker.detour ? lookAhead : std::min(lookAhead, Length(way));

    shadows.clear();
    for (const Footing& footing : Near(walker.position, reach + walker.radius)) {
        const Vec3 offset = Flat(footing.centre - walker.position);
        const float contact = footing.radius + walker.radius + elbowRoom;
        if (LengthSquared(offset) > (reach + contact) * (reach + contact)) continue;

        const float distance = Length(offset);
        // This footing covers the destination. From afar it is no hindrance; once the walker is up
        // against it, it can get no closer and the walk ends.
        if (Length(offset - way) < contact) {
            if (distance > contact + elbowRoom) continue;
            walker.destination.reset();
            walker.detour.reset();
            return;
        }
        // It lies beyond the destination.
        if (distance - contact > Length(way)) continue;

        const float bearing = std::remainder(std::atan2(offset.x, offset.z) - straight, 2.0f * pi);
        // A contact of 0.5 at a distance of 1 blocks 30 degrees to either side. The max keeps the
        // ratio at 1 or less when the walker is already too close, which blocks 90 degrees.
        const float spread = std::asin(contact / std::max(distance, contact));
        shadows.push_back({bearing - spread, bearing + spread});
    }

    const auto cost = [&](float side, float turn) {
        const Vec3 ahead = walker.position + Heading(straight + side * turn) * walker.radius;
        // Dearer than the dearest turn allowed, 0.8 pi plus 0.6 pi for changing sides.
        if (turn > sharpestTurn || !area.Contains({ahead.x, ahead.z})) return 4.0f * pi;
        return side == -walker.detourSide ? turn + changeOfMind : turn;
    };
    const float right = FirstFreeTurn(1.0f);
    // No shadow covers the straight way, so the left need not be tried. The side is kept while
    // bodies are still near.
    if (right == 0.0f) {
        walker.detour.reset();
        if (shadows.empty()) walker.detourSide = 0.0f;
        return;
    }
    const float left = FirstFreeTurn(-1.0f);
    if (std::min(right, left) > sharpestTurn) {
        walker.detour = Vec3{};  // Hemmed in: it waits for a gap.
        return;
    }
    walker.detourSide = cost(1.0f, right) <= cost(-1.0f, left) ? 1.0f : -1.0f;
    walker.detour = Heading(straight + (walker.detourSide > 0.0f ? right : -left));
}

float DetourPlanner::FirstFreeTurn(float side) const {
    float turn = 0.0f;
    for (bool turned = true; turned && turn <= sharpestTurn;) {
        turned = false;
        // A jump out of one shadow may land in another that was already passed over, so the passes
        // repeat until none moves the turn. With shadows of -20 to 30 and 25 to 50 degrees, the
        // right goes 0, 30, 50 and the left stops at 20. A result above sharpestTurn means no way
        // on that side.
        for (const Shadow& shadow : shadows) {
            const float near = side > 0.0f ? shadow.from : -shadow.to;
            const float far = side > 0.0f ? shadow.to : -shadow.from;
            if (turn <= near || turn >= far) continue;
            turn = far;
            turned = true;
        }
    }
    return turn;
}

Vec3 DetourPlanner::PushedClear(const Walker& walker, float maxPush) const {
    // Pushes are summed rather than applied in turn, so that a walker wedged between two bodies settles in the middle.
    Vec3 push;
    for (const Footing& footing : Near(walker.position, walker.radius)) {
        const Vec3 offset = Flat(walker.position - footing.centre);
        const float contact = footing.radius + walker.radius;
        if (LengthSquared(offset) >= contact * contact) continue;
        const float distance = Length(offset);
        // At the very centre no direction leads out, so a fixed one is used.
        push += (distance > 0.0f ? offset / distance : Axis::right) * (contact - distance);
    }
    return MoveTowards(walker.position, walker.position + push, maxPush);
}
