/*
 * Gives each test a world on a simulated clock and a temporary home, steps it frame by frame, and
 * fails the test at its end if the number of exceptions is not the expected one. NewWorld can
 * replace the world at any time; the clock, the home and the collected log lines carry on.
 */
#include "support/world_test.h"

#include <cstdlib>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "platform/home.h"

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the real name over the X's, so the pattern is the path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "marrowfield-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code this does not throw for a failed removal, which in a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

WorldTest::WorldTest() {
    Log::SetListener([this](Log::Severity, std::string_view line) { logLines.emplace_back(line); });
    NewWorld();
}

WorldTest::~WorldTest() {
    // The world ends while the listener is still set, so its last lines are collected too.
    EndWorld();
    Log::SetListener(nullptr);
    Assets::SetOverlay({});
    // Only the message below uses these lines, so it keeps at most ten, all about exceptions.
    std::erase_if(logLines, [](const std::string& line) { return !line.starts_with("Exception in"); });
    logLines.resize(std::min<std::size_t>(logLines.size(), 10));
    EXPECT_EQ(exceptions, expectedExceptions) << Join(logLines, "\n");
}

void WorldTest::EndWorld() {
    // Each world counts for itself, so its count is added up before it goes.
    if (world) exceptions += world->ExceptionsCaught();
    world.reset();
}

void WorldTest::NewWorld(std::uint64_t seed) {
    EndWorld();
    world = std::make_unique<World>(clock, seed);
    Home::Open(home.Path());
}

void WorldTest::Frame(double seconds) {
    clock.Advance(seconds);
    world->Step();
}

void WorldTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds to the nearest frame, since a quotient such as 2.9999 would otherwise lose one.
void WorldTest::RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool WorldTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // A condition that already holds costs no frame, and one met in the last frame still counts.
    for (double waited = 0; waited < seconds && !done(); waited += frameSeconds) Frame();
    return done();
}

int WorldTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(logLines, [text](const auto& line) { return Contains(line, text); }));
}
