#pragma once

#include <string>

#include "engine/base/color.h"

enum class TextAlign { Left, Centre, Right };

// How much of a line's spare room goes before it.
constexpr float LeadingShare(TextAlign align) { return static_cast<float>(align) / 2.0f; }

// How a text looks. Lengths are canvas units.
struct TextStyle {
    float size = 44.0f;
    Color color = Colors::white;
    float outline = 0.0f;  // Thickness, as a share of the size.
    Color outlineColor = Colors::black;
    float shadow = 0.0f;  // How far a copy in the outline's colour drops, as a share of the size.
    TextAlign align = TextAlign::Centre;
    bool wrap = false;
    float shrinkTo = 0.6f;  // The share of its size down to which the text shrinks to fit its box; 1 never shrinks.
    float lineHeight = 1.2f;
    bool rich = false;  // Reads <color=#RRGGBB>...</color>.
    bool rightToLeft = false;
    int weight = 900;
    std::string font;  // A family name; empty for the game's own. Scripts that it lacks fall back by themselves.

    bool operator==(const TextStyle&) const = default;
};
