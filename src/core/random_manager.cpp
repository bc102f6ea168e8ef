/*
 * Replaces the World's generator with one of fixed seed and counts the draws made through Range,
 * so that runs can be compared by their logs.
 */
#include "core/random_manager.h"

#include "engine/base/log.h"
#include "engine/scene/random.h"

namespace {

constexpr int seed = 12345;
// Waited out one after another: 3 + 6 + 12 + 32 puts the later draw 53 seconds after OnCreate.
constexpr std::array waitSeconds{3.0f, 6.0f, 12.0f, 32.0f};

struct DrawCounts {
    int ints = 0;
    int floats = 0;
};

// Draws through Range, so each logged draw also raises the integer count and moves the generator
// on.
void LogDraw() { Log::Info("{}", RandomManager::Range(0, 2000)); }

}  // namespace

int RandomManager::Range(int min, int max) {
    ++World::Get<DrawCounts>().ints;
    return Random::Range(min, max);
}

float RandomManager::Range(float min, float max) {
    ++World::Get<DrawCounts>().floats;
    return Random::Range(min, max);
}

int RandomManager::IntRandomsCalled() { return World::Get<DrawCounts>().ints; }
int RandomManager::FloatRandomsCalled() { return World::Get<DrawCounts>().floats; }

void RandomManager::OnCreate() {
    World::Current().SetGenerator(std::make_unique<RandomGenerator>(seed));
    StartRoutine(LogLaterDraw());
}

void RandomManager::OnFirstFrame() { LogDraw(); }

Routine RandomManager::LogLaterDraw() {
    for (const float seconds : waitSeconds) co_await Seconds(seconds);
    LogDraw();
}
