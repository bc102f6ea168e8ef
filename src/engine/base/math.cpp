/*
 * Implements the conversions, angle arithmetic and rotations on top of glm, with defined answers
 * where plain formulas would divide by zero or leave the domain of a function. The int conversions
 * all end in the double version of TruncToInt, and the angle wrapping goes through Repeat.
 * Rotations are built from half angles or basis vectors, and RotateTowards combines AngleBetween
 * with Slerp.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float tiny = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > tiny ? v / length : V(0.0f);
}

}  // namespace

int TruncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // A double holds both int limits exactly, which a float does not, so 3e9 becomes 2147483647
    // without an overflowing cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int TruncToInt(float value) { return TruncToInt(static_cast<double>(value)); }
int FloorToInt(float value) { return TruncToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncToInt(std::ceil(value)); }
int RoundToInt(float value) { return TruncToInt(std::nearbyint(value)); }
// The sum is exact in a double: 2147483647 + 1 is 2147483648.0, which is then clamped back to
// 2147483647.
int SaturatingAdd(int a, int b) { return TruncToInt(static_cast<double>(a) + b); }

float MoveTowards(float from, float to, float maxStep) {
    // Landing on the target itself prevents overshoot: with a step of 3 towards 10, 5 gives 8 and
    // 9 gives 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, where the first test fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: for -30 and 360 the floor is -1, which gives
    // 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which lies outside the range, so it
    // becomes 0. NaN, as from a length of 0, fails both comparisons and also gives 0.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, so the result is -20; from 350 to 10 it is 20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return lengths < tiny * tiny ? 0.0f : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * radiansToDegrees; }

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (degreesToRadians * 0.5f);
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    // The rightmost factor acts first, so the order is z, x, y. ToEuler relies on this same order.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis, and its y is minus the sine of the pitch.
    const float sinPitch = Clamp(-m[2].y, -1.0f, 1.0f);
    Vec3 radians{std::asin(sinPitch), 0, 0};
    // Near a pitch of 90 degrees both arguments of these atan2 calls approach zero and the angles
    // turn to noise, so the other branch leaves roll at 0 and puts the whole turn into yaw.
    if (std::abs(sinPitch) < 0.999999f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * radiansToDegrees;
    return {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
}

Quat FromYaw(float degrees) { return AngleAxis(degrees, Axis::up); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward their cross product vanishes, so an axis that is not nearly
    // parallel to z stands in for it.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::forward : Axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the factor 2. A quaternion and its
    // negative are the same rotation, hence the abs.
    return 2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * radiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the columns of the turn means that a point is scaled first, then turned, then moved.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}
