/*
 * Advances a 64-bit state and scrambles it into 32 bits, from which all the other draws are
 * scaled. Each draw consumes a fixed number of these, so changing how many a method takes shifts
 * everything later in the same stream.
 */
#include "engine/base/random_generator.h"

#include <bit>
#include <cmath>

namespace {

// A float holds every integer up to 2^24 exactly, so these bits convert without rounding.
constexpr int floatBits = 24;
constexpr float floatSteps = 1 << floatBits;

}  // namespace

std::uint32_t RandomGenerator::NextBits() {
    state = state * multiplier + increment;
    // The top five bits of the state choose a rotation of 0 to 31.
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the bits as a 32-bit fraction: for a width of 10, 0x80000000 gives 5 and all ones
    // give 9. The width is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>((width * NextBits()) >> 32));
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }
float RandomGenerator::Value() { return static_cast<float>(NextBits() >> (32 - floatBits)) / (floatSteps - 1); }
float RandomGenerator::Fraction() { return static_cast<float>(NextBits() >> (32 - floatBits)) / floatSteps; }

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Fraction() * 2 * pi;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Fraction() * 2 * pi;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}
