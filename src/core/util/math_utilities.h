#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace TLUtils::Math {

// Smoothing that feels the same at any frame rate: `smoothing` is the share of the remaining way covered in a second.

inline float DecayShare(float deltaTime, float smoothing) { return 1.0f - std::pow(1.0f - smoothing, deltaTime); }

template <class T>
T ExponentialDecayLerp(T a, T b, float deltaTime, float smoothing) {
    return Lerp(a, b, DecayShare(deltaTime, smoothing));
}

inline Quat ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing) {
    const Quat nearer = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::lerp(a, nearer, Clamp01(DecayShare(deltaTime, smoothing))));
}

inline float ExponentialDecayLerpAngle(float a, float b, float deltaTime, float smoothing) {
    return ExponentialDecayLerp(a, a + DeltaAngle(a, b), deltaTime, smoothing);
}

// Both ends are of length 1.
inline Vec2 Slerp(Vec2 start, Vec2 end, float percent) {
    const float dot = Clamp(glm::dot(start, end), -1.0f, 1.0f);
    const float angle = std::acos(dot) * percent;
    return start * std::cos(angle) + Normalized(end - start * dot) * std::sin(angle);
}

inline Vec2 ExponentialDecaySlerp(Vec2 a, Vec2 b, float deltaTime, float smoothing) {
    return Slerp(a, b, DecayShare(deltaTime, smoothing));
}

inline float Vector2Dot(float vec1X, float vec1Y, float vec2X, float vec2Y) { return vec1X * vec2X + vec1Y * vec2Y; }

inline float ScalarProjection(float vecX, float vecY, float dirX, float dirY, bool isDirNormalised) {
    const Vec2 direction = isDirNormalised ? Vec2(dirX, dirY) : Normalized(Vec2(dirX, dirY));
    return Vector2Dot(vecX, vecY, direction.x, direction.y);
}

// 1 at the inner radius and more within it; `falloff` is the strength that is cut down to 0.
inline float Attenuation_InnerOuterRadiusFalloff(float outerRadius, float innerRadius, float falloff, Vec3 fromPos,
                                                 Vec3 toPos) {
    const float x = (Distance(fromPos, toPos) - innerRadius) / (outerRadius - innerRadius) + 1.0f;
    return std::max((1.0f / (x * x) - falloff) / (1.0f - falloff), 0.0f);
}

inline float Attenuation_RadiusFalloff(float radius, float falloff, Vec3 fromPos, Vec3 toPos) {
    return Attenuation_InnerOuterRadiusFalloff(radius, 0.0f, falloff, fromPos, toPos);
}

}  // namespace TLUtils::Math
