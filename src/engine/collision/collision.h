#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/collision/shape.h"

class Collider;
class Node;
class Trigger;

// The tag and the layer are the node's.
struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point;
    float distance = 0.0f;
};

// Finds what rays and triggers hit.
class Collision {
public:
    Collision();

    // The nearest enabled collider on one of the layers (a bit for each).
    static std::optional<RayHit> Raycast(const Ray& ray, std::uint32_t layers = ~0u,
                                         float maxDistance = std::numeric_limits<float>::max());

private:
    friend class Collider;
    friend class Trigger;

    // A collider as it stands in this physics step.
    struct Target {
        Vec3 min;
        Vec3 max;
        Shape shape;
        Ref<Collider> collider;
    };

    void SweepTriggers();
    void GatherTargets(std::uint32_t layers);
    std::vector<RayHit> Sweep(Vec3 from, Vec3 to, float radius, std::uint32_t layers) const;

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Trigger>> triggers;
    std::array<std::vector<Target>, 32> targetsByLayer;
};
