#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

// A picture in a widget's rectangle. Without a sprite it is a plain block of its colour, unless it is to keep
// the shape of a picture: then it shows nothing until it has one.
class Image final : public Graphic {
public:
    // The way in which a partly filled image is revealed.
    enum class Fill { Rightwards, Upwards, Clockwise };

    void Draw(Painter& painter, const Rect& rect) const override;
    bool FillsItsRectangle() const;

    Sprite sprite;
    Color color = Colors::white;  // Multiplies the picture.
    bool keepAspect = false;
    bool grey = false;      // Drains an SVG of its colour.
    bool additive = false;  // Glows.
    bool opaque = false;    // Promises that the picture has no holes, so that what it hides need not be drawn.
    bool tiled = false;     // Repeats the picture at its own size.
    float artScale = 1.0f;  // Of a sliced picture's borders, and of a tile.
    Fill fill = Fill::Rightwards;
    float fillAmount = 1.0f;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // The part that is shown; beyond 0 to 1 the picture repeats.
};
