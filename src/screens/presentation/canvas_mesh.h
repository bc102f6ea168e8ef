#pragma once

#include <vector>

#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sprite.h"

// Draws a shape of the layout's own making on a canvas. Canvases draw quads, so that is what the shape is made of.
class CanvasMesh final : public Graphic {
public:
    struct Quad {
        Rect rect;
        Affine place;
        Color color;
    };

    Sprite material;
    std::vector<Quad> CustomMesh;

    void Draw(Painter& painter, const Rect& /*rect*/) const override {
        for (const Quad& quad : CustomMesh) painter.DrawStamp(material, quad.rect, quad.place, quad.color, false);
    }
};
