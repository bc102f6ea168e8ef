/*
 * Reads hex colour text; malformed text gives nothing.
 */
#include "engine/base/color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128/255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}
