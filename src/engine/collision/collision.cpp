/*
 * Answers raycasts at once and sweeps triggers in the Contacts phase. A sweep first copies the
 * colliders on any layer a trigger wants into per-layer lists with bounds, then tests each
 * trigger's path since its last sweep against them and reports the hits, nearest first. Raycast
 * skips those lists and asks the colliders directly, so it does not depend on when the last sweep
 * ran.
 */
#include "engine/collision/collision.h"

#include <algorithm>
#include <bit>

#include "engine/collision/collider.h"
#include "engine/collision/trigger.h"
#include "engine/scene/world.h"

namespace {

// Bit n of the mask stands for layer n: a mask of 5 covers layers 0 and 2.
bool IsOn(const Node& node, std::uint32_t layers) { return (layers >> node.layer) & 1u; }

}  // namespace

Collision::Collision() {
    World::Current().Schedule(Phase::Contacts, [this] { SweepTriggers(); });
}

std::optional<RayHit> Collision::Raycast(const Ray& ray, std::uint32_t layers, float maxDistance) {
    std::optional<RayHit> nearest;
    for (const auto& collider : World::Get<Collision>().colliders) {
        if (!IsOn(collider->GetNode(), layers)) continue;
        const auto distance = collider->WorldShape().Sweep(ray, 0.0f, maxDistance);
        // On equal distances the collider that comes first in the list wins.
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{collider, collider->GetNode(), ray.At(*distance), *distance};
    }
    return nearest;
}

void Collision::SweepTriggers() {
    if (triggers.empty()) return;
    std::uint32_t layers = 0;
    for (const auto& trigger : triggers) layers |= trigger->layers;
    GatherTargets(layers);

    // Listeners switch triggers on and off.
    for (const auto& trigger : std::vector(triggers)) {
        // The loop runs over a copy, which still holds triggers that an earlier listener has
        // switched off.
        if (!trigger->IsActiveAndEnabled()) continue;
        const Vec3 to = trigger->GetNode().Position();
        // The exchange yields the old position and stores the new one before listeners run.
        // Sweeping the path between them catches colliders that a fast trigger would otherwise
        // jump over.
        trigger->Report(Sweep(std::exchange(trigger->sweptUpTo, to), to, trigger->radius, trigger->layers));
    }
}

void Collision::GatherTargets(std::uint32_t layers) {
    for (auto& targets : targetsByLayer) targets.clear();
    for (const auto& collider : colliders) {
        if (!IsOn(collider->GetNode(), layers)) continue;
        // Shapes and bounds are worked out once here, so all triggers in this pass are tested
        // against the same placement.
        const Shape shape = collider->WorldShape();
        const Vec3 extents = shape.Extents();
        targetsByLayer.at(collider->GetNode().layer)
            .push_back({shape.centre - extents, shape.centre + extents, shape, collider});
    }
}

std::vector<RayHit> Collision::Sweep(Vec3 from, Vec3 to, float radius, std::uint32_t layers) const {
    // Without movement there is no direction to normalise. The sweep length is then 0, so any unit
    // vector will do.
    const Ray ray{from, from == to ? Axis::forward : Normalized(to - from)};
    const Vec3 min = glm::min(from, to) - radius;
    const Vec3 max = glm::max(from, to) + radius;

    std::vector<RayHit> hits;
    // Each round clears the lowest set bit: a mask of 10 visits layer 1, becomes 8, and visits
    // layer 3.
    for (; layers != 0; layers &= layers - 1) {
        for (const Target& target : targetsByLayer[std::countr_zero(layers)]) {
            // A cheap rejection on x and z before the exact sweep; height is left to the shape.
            if (target.max.x < min.x || target.min.x > max.x || target.max.z < min.z || target.min.z > max.z) continue;
            if (const auto distance = target.shape.Sweep(ray, radius, Distance(from, to))) {
                hits.push_back({target.collider, target.collider->GetNode(), ray.At(*distance), *distance});
            }
        }
    }
    // Being stable, the sort leaves hits at equal distance in order of layer, then of the collider
    // list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}
