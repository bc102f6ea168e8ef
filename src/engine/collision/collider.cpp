/*
 * Adds itself to the current world's collider list while enabled, and works out its shape from the
 * node whenever asked.
 */
#include "engine/collision/collider.h"

#include "engine/base/lists.h"
#include "engine/collision/collision.h"
#include "engine/scene/world.h"

Shape Collider::WorldShape() const {
    const Node& node = GetNode();
    // The shape takes half sizes, and abs keeps them positive under a mirroring scale: a height of
    // 4 scaled by -2 gives 4.
    return {kind, node.ToWorld(centre), glm::abs(size * node.Scale()) * 0.5f,
            kind == Shape::Kind::Box ? node.Rotation() : Quat{}};
}

void Collider::OnEnable() { World::Get<Collision>().colliders.emplace_back(this); }

void Collider::OnDisable() { EraseFirst(World::Get<Collision>().colliders, this); }
