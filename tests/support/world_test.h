#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/world.h"

// A new, empty folder that is removed again.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

private:
    std::filesystem::path path;
};

// A random stream that always gives the same fraction of any range, to make a chance certain or impossible.
class FixedRandom final : public RandomGenerator {
public:
    explicit FixedRandom(double fraction) : bits(static_cast<std::uint32_t>(fraction * 0xFFFFFFFFU)) {}
    std::uint32_t NextBits() override { return bits; }

private:
    std::uint32_t bits;
};

// An empty world on a simulated clock and a temporary home. The test fails if the engine had to catch an exception that
// the test did not announce in `expectedExceptions`.
class WorldTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    // Drops the world, as a power cut would, and makes an empty one on the same home and clock.
    void NewWorld(std::uint64_t seed = 1);

    Node& Root() { return world->Root(); }
    void Frame(double seconds = frameSeconds);
    void Frames(int count);
    void RunFor(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 60);

    // How many lines of the log contain the text.
    int Logged(std::string_view text) const;

    TemporaryFolder home;
    SimulatedClock clock;
    std::unique_ptr<World> world;
    std::vector<std::string> logLines;
    int expectedExceptions = 0;

private:
    void EndWorld();

    int exceptions = 0;
};
