#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/color.h"

// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), multiplied by their alpha.
struct Picture {
    Picture() = default;
    explicit Picture(Vec2i size, Color fill = Colors::clear);

    Color At(int x, int y) const;  // From the top left, with a straight alpha.
    void Set(int x, int y, Color color);
    // Lays another picture over this one. What falls outside is cut off.
    void Paste(const Picture& other, Vec2i topLeft);

    std::string ToPng() const;
    bool SavePng(const std::filesystem::path& file) const;
    // Empty when the file is missing or is no PNG.
    static Picture LoadPng(const std::filesystem::path& file);

    bool operator==(const Picture&) const = default;

    Vec2i size;
    std::vector<std::uint8_t> bytes;
};
