#pragma once

#include <vector>

#include "engine/collision/collision.h"
#include "engine/scene/component.h"

// A ball around its node that reports the colliders it runs into. Every physics step sweeps it along the way its node
// has come, so that however fast it is it passes through nothing unnoticed.
class Trigger final : public Component {
public:
    explicit Trigger(float radius, std::uint32_t layers = ~0u) : radius(radius), layers(layers) {}

    // Call after putting the node somewhere else, or the jump would be swept too.
    void Restart();

    // In the order they were met. Nothing is reported once the trigger or the collider has been switched off.
    Event<const RayHit&> entered;

    float radius;
    std::uint32_t layers;  // A bit for each.

private:
    friend class Collision;

    void OnEnable() override;
    void OnDisable() override;

    void Report(const std::vector<RayHit>& hits);

    Vec3 sweptUpTo;
    std::vector<Ref<Collider>> touching;
};
