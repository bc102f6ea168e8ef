#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 180.0f / pi;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace Axis

// Conversions to int saturate, and give 0 for NaN.
int TruncToInt(double value);
int TruncToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);  // Halves go to the even neighbour.
int SaturatingAdd(int a, int b);

// Unlike std::clamp this is defined for low > high: low wins for values below it.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3.0f - 2.0f * Clamp01(t)); }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float Repeat(float value, float length);  // Wraps into [0, length).
float DeltaAngle(float from, float to);   // The shorter way round, in (-180, 180].

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }  // Dropped onto the ground plane.

// Normalising zero gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);  // 0 when either is zero.
float YawOf(Vec3 direction);

// Euler angles apply z, then x, then y, and read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);  // No turn for a zero direction.
float AngleBetween(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::forward;  // Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};
