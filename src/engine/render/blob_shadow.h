#pragma once

#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_source.h"

// A soft shadow lying level at its node, which turns and scales it. With another sprite and colour it is any mark on
// the ground: a ring under a boss, a cell of the grid.
class BlobShadow final : public SpriteSource {
public:
    explicit BlobShadow(float radius = 0.5f) : radii(radius) {}

    void AddSprites(SpriteBatch& batch) const override;
    bool LiesOnGround() const override { return true; }

    Vec2 radii;  // Across and along the node.
    Color color = Color::Hex(0x1C1838, 0.42f);
    ParticleSprite sprite = ParticleSprite::Shadow;
};
