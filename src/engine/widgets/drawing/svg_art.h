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

private:
    std::string path;
    std::string source;
    Vec2 size;
    std::optional<Edges> slice;
};
