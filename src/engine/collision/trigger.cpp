/*
 * Keeps a trigger in Collision's list while it is enabled, and raises entered for the colliders in
 * a report that were not in the one before.
 */
#include "engine/collision/trigger.h"

#include "engine/base/lists.h"
#include "engine/collision/collider.h"
#include "engine/scene/world.h"

void Trigger::Restart() {
    sweptUpTo = GetNode().Position();
    touching.clear();
}

void Trigger::OnEnable() {
    World::Get<Collision>().triggers.emplace_back(this);
    Restart();
}

void Trigger::OnDisable() { EraseFirst(World::Get<Collision>().triggers, this); }

void Trigger::Report(const std::vector<RayHit>& hits) {
    const std::vector<Ref<Collider>> touchedBefore = std::exchange(touching, {});
    for (const RayHit& hit : hits) touching.push_back(hit.collider);
    for (const RayHit& hit : hits) {
        // Asked again for each hit, since a handler called for an earlier one may have switched
        // either off.
        if (Includes(touchedBefore, hit.collider) || !IsActiveAndEnabled() || !hit.collider->IsActiveAndEnabled())
            continue;
        World::Current().Guard("a trigger", [&] { entered(hit); });
    }
}
