#pragma once

#include <array>
#include <string_view>

#include "economy/missions/missions.h"

enum class LocIDs;

// One kind of mission: what it asks and what it pays, by MissionDifficulty.
struct MissionsStat {
    using ByDifficulty = std::array<int, EnumCount<MissionDifficulty>()>;

    Missions missionID{};
    ByDifficulty goals{};
    ByDifficulty coinReward{};
    ByDifficulty gemReward{};
    ByDifficulty ticketReward{};
    LocIDs descritpion{};  // Takes the goal as "[0]", and the name of the kind to defeat as "[1]".
};

// The table of missions, CSVs/Missions.tsv, with the gem rewards of the player's test group.
namespace MissionsStats {

// Throws DataError unless the table has one whole row for each kind.
void Initialise();
const MissionsStat& Get(Missions kind);

// Reads "3,2,2". An entry that is missing or no number is 0.
MissionsStat::ByDifficulty ParseByDifficulty(std::string_view text);

}  // namespace MissionsStats
