#pragma once

#include "engine/base/random_generator.h"

class TestPhone;

// A player with no idea what the game is about: taps, drags, backs out, leaves and waits at random. The one thing that
// it never does is quit.
class Monkey {
public:
    Monkey(TestPhone& phone, std::uint64_t seed) : phone(phone), random(seed) {}

    void Act();

private:
    Vec2 AnyPoint();
    Vec2 InterestingPoint();

    TestPhone& phone;
    RandomGenerator random;
};
