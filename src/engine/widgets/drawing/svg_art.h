#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/text/bitmap.h"
#include "engine/widgets/geometry.h"

// One SVG file, which can be painted at any size.
class SvgArt {
public:
    explicit SvgArt(std::string assetPath);  // Throws DataError.

    Vec2 Size() const { return size; }
    const std::optional<Edges>& Slice() const { return slice; }
    Bitmap Paint(Vec2i pixels, std::optional<Color> paint, bool grey) const;
    // Paints the rows of the picture at `pixels` from `top` on, as many as `rows` has, into `rows`, which is as wide as
    // the picture. They come out as those rows of the whole picture, edges exactly and shades within a level or two, so
    // that a large one can be painted a band at a time on several threads. From the top and as high as the picture,
    // it is Paint.
    void PaintRows(Vec2i pixels, int top, Bitmap& rows, std::optional<Color> paint, bool grey) const;

private:
    std::string path;
    std::string source;
    Vec2 size;
    std::optional<Edges> slice;
};
