/*
 * Keeps a picture as rows of red, green, blue and alpha bytes, top row first, with the colours
 * multiplied by alpha. Set multiplies and At divides again, while Paste and the PNG methods work
 * on the multiplied bytes as they are. Cairo reads and writes the PNG data, and its different
 * channel order is converted on the way.
 */
#include "engine/render/picture.h"

#include <cairo.h>

#include <cmath>

#include "engine/base/assets.h"

namespace {

// Throws for a pixel outside the picture. In one 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4
// = 92.
std::size_t Offset(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y) throw std::out_of_range("No such pixel");
    return (static_cast<std::size_t>(y) * picture.size.x + x) * 4;
}

}  // namespace

Picture::Picture(Vec2i size, Color fill) : size(size), bytes(static_cast<std::size_t>(size.x) * size.y * 4) {
    // The bytes start as zeros, which already is a clear picture.
    if (fill.a == 0.0f) return;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) Set(x, y, fill);
    }
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
    const float alpha = pixel[3];
    // Avoids dividing by zero. A pixel without alpha has kept no colour to recover.
    if (alpha == 0.0f) return Colors::clear;
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255.0f};
}

void Picture::Set(int x, int y, Color color) {
    const Vec4 channels(color.Rgb() * color.a, color.a);
    std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
    // Half-transparent full red is stored as 128, 0, 0, 128, since 127.5 rounds up.
    for (int i = 0; i < 4; ++i) pixel[i] = static_cast<std::uint8_t>(std::lround(Clamp01(channels[i]) * 255.0f));
}

void Picture::Paste(const Picture& other, Vec2i topLeft) {
    // Only the overlap is pasted: with topLeft.x = -5 it starts at column 0 here and column 5 of
    // the other. Without an overlap the loops don't run.
    const Vec2i from = glm::max(topLeft, 0);
    const Vec2i to = glm::min(topLeft + other.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::uint8_t* above = &other.bytes[Offset(other, x - topLeft.x, y - topLeft.y)];
            std::uint8_t* below = &bytes[Offset(*this, x, y)];
            for (int i = 0; i < 4; ++i) {
                // What lies below shows through by the alpha missing above: 100 at alpha 128 over
                // 200 gives 100 + 200 * 127 / 255 = 199. The limit matters only where a colour
                // exceeds its own alpha.
                below[i] = static_cast<std::uint8_t>(std::min(255, above[i] + below[i] * (255 - above[3]) / 255));
            }
        }
    }
}

std::string Picture::ToPng() const {
    std::vector<std::uint32_t> argb(bytes.size() / 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* pixel = &bytes[i * 4];
        // Cairo wants whole 32-bit words with alpha in the top byte, whatever the machine's byte
        // order. Opaque red becomes 0xFFFF0000.
        argb[i] = std::uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    std::string png;
    // Cairo hands over the file in pieces, and each is added to the string.
    const auto append = [](void* text, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // An empty string stands for failure, and SavePng then writes no file.
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) png.clear();
    cairo_surface_destroy(surface);
    return png;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    const std::string png = ToPng();
    return !png.empty() && WriteFile(file, png);
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    Picture picture;
    // On failure Cairo returns a surface in an error state, not null, so it can be destroyed below
    // either way, and the caller gets a default Picture.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture = Picture({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows may be padded, so each is found by the stride and not by the width.
        const int stride = cairo_image_surface_get_stride(surface);
        const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
        for (int y = 0; y < picture.size.y; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < picture.size.x; ++x) {
                // Both sides keep their colours multiplied by alpha.
                const std::uint32_t argb = row[x];
                std::uint8_t* pixel = &picture.bytes[Offset(picture, x, y)];
                pixel[0] = static_cast<std::uint8_t>(argb >> 16);
                pixel[1] = static_cast<std::uint8_t>(argb >> 8);
                pixel[2] = static_cast<std::uint8_t>(argb);
                // Without an alpha channel the top byte means nothing, so the pixel is made
                // opaque.
                pixel[3] = hasAlpha ? static_cast<std::uint8_t>(argb >> 24) : 255;
            }
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}
