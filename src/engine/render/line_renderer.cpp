#include "engine/render/line_renderer.h"

#include "engine/render/sprite_batch.h"

void LineRenderer::AddSprites(SpriteBatch& batch) const {
    // Each stretch is a band of its own, so that sharp corners keep their width.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SpriteBatch::RibbonPoint ends[] = {{points[i - 1], width, color}, {points[i], width, color}};
        batch.AddRibbon(ends, additive, flat);
    }
}
