#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "playtest/battle_soak.h"

// Plays the whole campaign once for each seed and prints the balance figures, with the kinds' figures from the
// pairings. Draws the first seed's curves into the chart, and writes each seed's battles as a table into the folder,
// when they are named. The number of figures that do not hold.
int SoakCampaign(const std::vector<std::uint64_t>& seeds, const std::vector<PairingResult>& pairings,
                 const std::filesystem::path& chart, const std::filesystem::path& battleFolder);
