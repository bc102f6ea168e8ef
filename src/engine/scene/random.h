#pragma once

#include "engine/scene/world.h"

// The world's random stream, for game logic. Two draws never share one expression: their order would be the compiler's.
namespace Random {

inline int Range(int min, int max) { return World::Current().Generator().Range(min, max); }        // [min, max)
inline float Range(float min, float max) { return World::Current().Generator().Range(min, max); }  // [min, max]
inline float Value() { return World::Current().Generator().Value(); }                              // [0, 1]
inline float Fraction() { return World::Current().Generator().Fraction(); }                        // [0, 1)
inline Vec2 InsideUnitCircle() { return World::Current().Generator().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return World::Current().Generator().InsideUnitSphere(); }

}  // namespace Random
