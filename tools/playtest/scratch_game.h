#pragma once

#include <optional>

#include "playtest/test_phone.h"

// A new game that has finished starting up, in a home of its own that is removed again.
class ScratchGame {
public:
    explicit ScratchGame(std::uint64_t seed = 1);
    ScratchGame(const ScratchGame&) = delete;
    ~ScratchGame();

    TestPhone& Phone() { return *phone; }

private:
    std::filesystem::path home;
    std::optional<TestPhone> phone;
};
