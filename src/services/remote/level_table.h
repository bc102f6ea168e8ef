#pragma once

#include <map>
#include <optional>
#include <string_view>

// Multipliers that replace a level's own, where they are present.
struct LevelOverride {
    std::optional<float> newDamageMultiplier;
    std::optional<float> newHealthMultiplier;

    bool operator==(const LevelOverride&) const = default;
};

using LevelTable = std::map<int, LevelOverride>;  // By level index.

// Reads downloaded difficulty data: comma-separated, under a header that names the columns "Level ID", "Health
// Multiplier" and "Damage Multiplier" in any order and case. Nothing when there is no "Level ID" column, for then the
// text is something else, such as the log-in page of a hotel's network.
std::optional<LevelTable> ParseLevelTable(std::string_view text);
