#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite_source.h"

// A line through points in the world.
class LineRenderer final : public SpriteSource {
public:
    void AddSprites(SpriteBatch& batch) const override;
    bool LiesOnGround() const override { return flat; }

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    bool additive = false;
    bool flat = false;  // Lies level instead of facing the camera.
};
