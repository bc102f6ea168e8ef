#pragma once

#include "engine/base/color.h"
#include "engine/render/position_history.h"
#include "engine/render/sprite_source.h"

// A streak that its node leaves behind, narrowing and fading with age. It starts afresh each time it is shown.
class TrailRenderer final : public SpriteSource {
public:
    void Clear() { path.Clear(); }
    void AddSprites(SpriteBatch& batch) const override;

    float seconds = 0.25f;
    float width = 0.12f;
    Color color;
    bool additive = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    PositionHistory path;
};
