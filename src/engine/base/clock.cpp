/*
 * Turns the system's clocks into the engine's dates and seconds.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

using FractionalSeconds = std::chrono::duration<double>;

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch().AddSeconds(
        FractionalSeconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes daylight saving: at two hours ahead, 7200
    // turns 10:00 into 12:00.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::MonotonicSeconds() const {
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}
