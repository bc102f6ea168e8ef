/*
 * Records the node's position late in each frame and rebuilds the streak from that path whenever
 * sprites are gathered.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

void TrailRenderer::OnEnable() {
    // Without the base call the trail would not be listed for drawing.
    SpriteSource::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() { path.Record(Time::Now(), GetNode().Position(), seconds); }

void TrailRenderer::AddSprites(SpriteBatch& batch) const {
    constexpr int steps = 8;
    // The node is drawn up to a physics step behind where the path last saw it.
    const Vec3 head = GetNode().Position();
    std::array<SpriteBatch::RibbonPoint, steps + 1> points{{{head, width, color}}};
    for (int i = 1; i <= steps; ++i) {
        // Halfway, at step 4, width and alpha are halved; at step 8 both reach zero. Times before
        // the first record give its position, so a fresh trail grows out from there.
        const float age = static_cast<float>(i) / steps;
        points[i] = {path.At(Time::Now() - Time::physicsStep - age * seconds, head), width * (1.0f - age),
                     color.WithAlpha(color.a * (1.0f - age))};
    }
    batch.AddRibbon(points, additive, false);
}
