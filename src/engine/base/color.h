/*
 * Holds a colour as four floats, built from packed hex or text and handed on as vectors. The
 * operators work channel by channel, alpha included, and do not clamp, so results can leave the
 * range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

// A colour as an artist picks it: sRGB channels and a straight alpha, each from 0 to 1.
struct Color {
    // The defaults make opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFFC531 gives 255/255, 197/255 and 49/255; bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static std::optional<Color> Parse(std::string_view text);  // "#RRGGBB" or "#RRGGBBAA".

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades the alpha along with the channels; WithAlpha changes the alpha alone.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors
