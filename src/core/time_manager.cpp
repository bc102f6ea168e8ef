/*
 * Tells the time from one reading of the device's clock, kept in the World, plus the monotonic
 * seconds since then. Now and UtcNow both go through TakenSnapshot, which takes that reading if
 * there is none yet.
 */
#include "core/time_manager.h"

#include "engine/scene/world.h"

namespace {

struct Snapshot {
    double Age() const { return Time::MonotonicSeconds() - startTimeSeconds; }

    bool taken = false;
    double startTimeSeconds = 0.0;
    DateTime localStartTime;
    DateTime utcStartTime;
};

const Snapshot& TakenSnapshot() {
    if (!TimeManager::HasInitialised()) TimeManager::Initialise();
    return World::Get<Snapshot>();
}

}  // namespace

DateTime TimeManager::Now() {
    const Snapshot& snapshot = TakenSnapshot();
    // If 12:00:00 was read at monotonic second 100, a call at second 160 gives 12:01:00.
    return snapshot.localStartTime.AddSeconds(snapshot.Age());
}

DateTime TimeManager::UtcNow() {
    const Snapshot& snapshot = TakenSnapshot();
    return snapshot.utcStartTime.AddSeconds(snapshot.Age());
}

void TimeManager::Initialise() {
    World::Get<Snapshot>() = {true, Time::MonotonicSeconds(), Time::LocalNow(), Time::UtcNow()};
}

bool TimeManager::HasInitialised() { return World::Get<Snapshot>().taken; }
// Passing false makes the next Now or UtcNow read the device's clock afresh.
void TimeManager::SetHasInitialised(bool on) { World::Get<Snapshot>().taken = on; }
