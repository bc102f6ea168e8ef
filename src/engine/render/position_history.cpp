/*
 * Records positions in order of time and looks them up by binary search, blending between
 * neighbours.
 */
#include "engine/render/position_history.h"

#include <algorithm>

void PositionHistory::Record(float time, Vec3 position, float secondsKept) {
    // Times must strictly rise: the search relies on it, and so does the division by the gap
    // between two entries.
    if (!entries.empty() && entries.back().time >= time) return;
    // One entry from before the span stays, to blend from. Keeping 0.25 seconds at time 1.0,
    // entries at 0.6, 0.7 and 0.8 lose only the first.
    entries.push_back({time, position});
    while (entries.size() > 1 && entries[1].time < time - secondsKept) entries.erase(entries.begin());
}

Vec3 PositionHistory::At(float time, Vec3 present) const {
    const auto after =
        std::partition_point(entries.begin(), entries.end(), [&](const Entry& e) { return e.time < time; });
    if (after == entries.end()) return present;
    if (after == entries.begin()) return after->position;
    const Entry& before = *(after - 1);
    return Lerp(before.position, after->position, InverseLerp(before.time, after->time, time));
}
