#pragma once

#include "engine/base/date_time.h"

// The device's clocks. The world is given one, so that tests and replays can own time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    // Seconds that pass steadily, whatever the player does to the date.
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double MonotonicSeconds() const override;
};

// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime localNow = {2030, 1, 1, 10}, TimeSpan aheadOfUtc = {})
        : localStart(localNow), aheadOfUtc(aheadOfUtc) {}

    void Advance(double seconds) { elapsed += seconds; }
    // Sets the date forwards or back, as a player can; no time passes.
    void Jump(TimeSpan span) { localStart = localStart + span; }

    DateTime UtcNow() const override { return LocalNow() - aheadOfUtc; }
    DateTime LocalNow() const override { return localStart.AddSeconds(elapsed); }
    double MonotonicSeconds() const override { return elapsed; }

private:
    DateTime localStart;
    TimeSpan aheadOfUtc;
    double elapsed = 0.0;
};
