#pragma once

#include "engine/base/color.h"

enum class AnimalRarity;

// The interface's colours and measures.
namespace kit {

inline constexpr Color ink = Color::Hex(0x2B2140);
inline constexpr Color cream = Color::Hex(0xFFF4DC);
inline constexpr Color white = Colors::white;
inline constexpr Color sky = Color::Hex(0x3FA7F5);
inline constexpr Color green = Color::Hex(0x5FCB3C);   // Going on.
inline constexpr Color gold = Color::Hex(0xFFC531);    // Coins, and the main call to action.
inline constexpr Color violet = Color::Hex(0xB45CFF);  // Gems.
inline constexpr Color red = Color::Hex(0xF2503F);     // Danger.
inline constexpr Color sunlight = Color::Hex(0xFFE27A);
inline constexpr Color orange = Color::Hex(0xFF8F2E);
inline constexpr Color teal = Color::Hex(0x2CC9B8);
inline constexpr Color navy = Color::Hex(0x4658B8);   // Shelves and quiet backdrops.
inline constexpr Color slate = Color::Hex(0x9A94B8);  // What is locked or declined.
inline constexpr Color brown = Color::Hex(0x8A6642);  // Small print on cream.

Color RarityColor(AnimalRarity rarity);

inline constexpr float margin = 36.0f;
inline constexpr float gap = 24.0f;
inline constexpr float touchSize = 124.0f;
// What a screen keeps free for the bars that lie over it.
inline constexpr float currencyBarHeight = 150.0f;
inline constexpr float navBarHeight = 200.0f;

// Canvas orders, from back to front.
namespace order {
inline constexpr int panels = 0;  // Among themselves they go by the hierarchy.
inline constexpr int darkening = 300;
inline constexpr int popups = 400;
inline constexpr int effects = 500;
inline constexpr int fade = 600;
inline constexpr int blocker = 700;
inline constexpr int loading = 800;  // Stays over the game scene while it starts beneath.
}  // namespace order

}  // namespace kit
