#pragma once

#include <string_view>

#include "engine/text/bitmap.h"
#include "engine/text/text_style.h"

// Shapes, wraps and paints text. Measuring needs no screen, and gives the same answer at every resolution.
namespace Typesetter {

inline constexpr float unlimited = 1e6f;

// How a text came out in a box.
struct Fit {
    float fontSize = 0.0f;
    float wrapWidth = unlimited;
    Vec2 size;
    bool overflows = false;
};

// The room that the text takes at its full size, when it may be this wide.
Vec2 Measure(std::string_view text, const TextStyle& style, float width = unlimited);
// Shrinks the text, as far as its style allows, until it lies inside the box.
Fit FitInto(std::string_view text, const TextStyle& style, Vec2 box);
// How many of its letters no font has, which would show as empty boxes.
int MissingGlyphs(std::string_view text, const TextStyle& style);

// Pixels around the fitted text in its picture, for the outline, the shadow and tall accents.
int Margin(const TextStyle& style, const Fit& fit, float pixelsPerUnit);
// The size of the picture that Paint makes, known without painting it.
Vec2i PictureSize(const TextStyle& style, const Fit& fit, float pixelsPerUnit);
// Safe on any thread: each paints with fonts of its own.
Bitmap Paint(std::string_view text, const TextStyle& style, const Fit& fit, float pixelsPerUnit);

}  // namespace Typesetter
