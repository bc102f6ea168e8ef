#include "engine/render/blob_shadow.h"

#include "engine/scene/node.h"

namespace {
constexpr float lift = 0.025f;  // Clear of the ground and of what is painted on it.
}

void BlobShadow::AddSprites(SpriteBatch& batch) const {
    const Mat4& world = GetNode().WorldMatrix();
    batch.AddQuad(sprite, Vec3(world[3]) + Axis::up * lift, Flat(world[0]) * radii.x, Flat(world[2]) * radii.y, color);
}
