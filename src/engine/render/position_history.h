#pragma once

#include <vector>

#include "engine/base/math.h"

// Where something has been lately.
class PositionHistory {
public:
    struct Entry {
        float time;
        Vec3 position;
    };

    // Also forgets what is older than `secondsKept`.
    void Record(float time, Vec3 position, float secondsKept);
    void Clear() { entries.clear(); }

    // Between entries the path is straight; beyond the last one, it is at `present`.
    Vec3 At(float time, Vec3 present) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};
