#pragma once

#include "engine/base/math.h"

// The game's picture, in pixels from its bottom left. Side bars of a wide window are not part of it.
namespace Screen {

Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

// For whoever hosts the game.
void Resize(Vec2i size);

}  // namespace Screen
