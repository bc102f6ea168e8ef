/*
 * Runs the navigation step and answers where one can stand. Surfaces, agents and obstacles list
 * themselves here while enabled. Step collects the obstacles' footings, has every agent hand over
 * its node's state, steps each surface's crowd, and then lets the agents move their nodes.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/world.h"

Navigation::Navigation() {
    World::Current().Schedule(Phase::Navigation, [this] { Step(); });
}

std::optional<Vec3> Navigation::NearestWalkable(Vec3 point, float radius) {
    const Navigation& navigation = World::Get<Navigation>();
    const Ref<NavSurface> surface = navigation.SurfaceNear(point, radius);
    if (!surface) return std::nullopt;

    Vec3 nearest = surface->crowd->Confine(point);
    for (const auto& obstacle : navigation.obstacles) {
        const Footing footing = obstacle->GetFooting();
        const Vec3 offset = nearest - footing.centre;
        if (Length(offset) >= footing.radius) continue;
        // The centre itself gives no direction, so a fixed one is used.
        const Vec3 outwards = offset == Vec3{} ? Axis::forward : Normalized(offset);
        nearest = surface->crowd->Confine(footing.centre + outwards * footing.radius);
    }
    // Leaving obstacles may have carried the point beyond the radius.
    return Distance(point, nearest) <= radius ? std::optional(nearest) : std::nullopt;
}

Ref<NavSurface> Navigation::SurfaceNear(Vec3 point, float radius) const {
    Ref<NavSurface> nearest;
    for (const auto& surface : surfaces) {
        const float distance = Distance(point, surface->crowd->Confine(point));
        if (distance > radius) continue;
        nearest = surface;
        // Shrinking the radius makes each later surface compete with the best so far; on a tie the
        // later one wins.
        radius = distance;
    }
    return nearest;
}

void Navigation::Step() {
    const float seconds = Time::Delta();
    if (seconds <= 0.0f || agents.empty()) return;

    std::vector<Footing> footings;
    for (const auto& obstacle : obstacles) footings.push_back(obstacle->GetFooting());
    // All agents must be ready before any crowd steps, because walkers in a crowd react to each
    // other.
    for (const auto& agent : agents) agent->BeforeStep();
    for (const auto& surface : surfaces) surface->crowd->Step(seconds, footings);
    for (const auto& agent : agents) agent->AfterStep(seconds);
}
