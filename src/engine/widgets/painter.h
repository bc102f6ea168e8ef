#pragma once

#include <string>

#include "engine/text/typesetter.h"
#include "engine/widgets/geometry.h"
#include "engine/widgets/sprite.h"

class Image;

// What graphics draw themselves with, in the space of their own widget.
class Painter {
public:
    virtual void DrawImage(const Image& image, const Rect& rect) = 0;
    virtual void DrawText(const std::string& text, const TextStyle& style, const Typesetter::Fit& fit,
                          Vec2 topLeft) = 0;
    // A sprite that is moved, turned and scaled within the widget.
    virtual void DrawStamp(const Sprite& sprite, const Rect& rect, const Affine& place, Color color, bool additive) = 0;

protected:
    ~Painter() = default;
};
