#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// The whole text in one picture. Safe on any thread: each paints with fonts of its own.
Bitmap Paint(std::string_view text, const TextStyle& style, const Fit& fit, float pixelsPerUnit);

// A text as the glyphs that make it up, each laid on from a small picture that every text of that font, size and style
// shares. Laid on in order, they give the picture that Paint makes, but for the antialiasing where glyphs overlap.
struct GlyphRun {
    // A white mask of one glyph, or of its outline, at one size and one place within a pixel.
    struct Picture {
        std::string key;   // The same wherever the same picture is wanted.
        std::string font;  // Described, so that any thread may load it for itself.
        unsigned glyph = 0;
        float scale = 1.0f;   // Pixels of the font's unit.
        float stroke = 0.0f;  // The outline's width in the font's unit; none for the fill.
        Vec2 origin;          // Of the glyph, in pixels from the picture's top left.
        Vec2i size;
    };
    // A picture laid on: its top left in pixels of the picture that Paint would make, and the colour that it takes.
    struct Quad {
        int picture = 0;
        Vec2i corner;
        Color color;
    };

    std::vector<Picture> pictures;
    std::vector<Quad> quads;  // The shadow's first, then the outline's, then the letters'.
};
// Shapes as Paint does, but paints nothing.
GlyphRun Shape(std::string_view text, const TextStyle& style, const Fit& fit, float pixelsPerUnit);
// On any thread: each loads the font for itself, so that a screen's new glyphs may be painted side by side.
Bitmap PaintGlyph(const GlyphRun::Picture& picture);

}  // namespace Typesetter
