#pragma once

#include <string_view>
#include <vector>

// The table of tunables, CSVs/Variables.tsv: named lists of numbers. A broken table, an unknown name and an index past
// a list's end all throw DataError.
namespace Variables {

inline constexpr std::string_view stunTimes = "StunTimes";
inline constexpr std::string_view coinRewardMultiplier = "CoinRewardMultiplier";
inline constexpr std::string_view attackSpeedVariance = "AttackSpeedVariance";
inline constexpr std::string_view waitTimeForBasicChest = "WaitTimeForBasicChest";
inline constexpr std::string_view waitTimeForEpicChest = "WaitTimeForEpicChest";
inline constexpr std::string_view maxSkipCostForBasicChest = "MaxSkipCostForBasicChest";
inline constexpr std::string_view maxSkipCostForEpicChest = "MaxSkipCostForEpicChest";

void Init();
void ReadFromString(std::string_view text);

float GetFloat(std::string_view name, int index = 0);
int GetInt(std::string_view name, int index = 0);  // Truncated.
const std::vector<float>& GetFloats(std::string_view name);

}  // namespace Variables
