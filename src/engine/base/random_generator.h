#pragma once

#include <cstdint>

#include "engine/base/math.h"

// A seeded stream of random numbers (PCG32) that is the same on every machine. Game logic draws from the world's
// stream through Random; anything that only decorates keeps a stream of its own, so that it cannot change the game.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed * multiplier + increment) {}
    virtual ~RandomGenerator() = default;

    // Everything else is made from these bits: 0 gives the lowest value of a range, all ones the highest.
    virtual std::uint32_t NextBits();

    int Range(int min, int max);        // In [min, max); min when the range is empty.
    float Range(float min, float max);  // In [min, max].
    float Value();                      // In [0, 1].
    float Fraction();                   // In [0, 1).
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t increment = 1442695040888963407ULL;

    std::uint64_t state;
};
