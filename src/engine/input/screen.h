#pragma once

#include "engine/base/math.h"

// The game's picture, in pixels from its bottom left. Side bars of a wide window are not part of it.
namespace Screen {

Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

// The largest size that the screen may come to have: a phone's own, or a window's as large as its display allows.
Vec2i Largest();

// For whoever hosts the game.
void Resize(Vec2i size);
void MayGrowTo(Vec2i size);
// The largest phone shape, from 9:21 to 3:4, that a window of this size holds; bars fill the rest.
Vec2i FitWithin(Vec2i window);

}  // namespace Screen
