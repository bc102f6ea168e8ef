#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

// A picture in memory as Cairo paints it: rows from the top, each pixel 0xAARRGGBB with the alpha multiplied in.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Vec2i size;
    std::vector<std::uint32_t> pixels;
};
