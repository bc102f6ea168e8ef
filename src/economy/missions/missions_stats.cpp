/*
 * Turns a tab-separated text asset into one MissionsStat for each kind of mission and keeps them
 * in a table held by the World. Initialise fills a separate map and moves it into place only after
 * every check has passed, so a faulty file throws DataError and leaves the earlier table alone.
 * Get loads the table by itself if it is still empty.
 */
#include "economy/missions/missions_stats.h"

#include <map>

#include "core/global.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/localisation/loc_ids.h"

namespace {

// These follow the order of the columns in the file. ColumnCount comes to six, the number that the
// error message in Initialise spells out.
enum CSVColumns { MissionID, Goals, CoinReward, GemReward, TicketReward, Description, ColumnCount };

struct MissionsTable {
    std::map<Missions, MissionsStat> statsById;
};

MissionsStat ReadRow(const std::vector<std::string>& cells) {
    using MissionsStats::ParseByDifficulty;
    // While this is on, every kind gets the same gem rewards from the test, and the gem cells of
    // the file are ignored.
    const bool gemsAreTested = ABTestingManager::UseMissionGemRewards();
    return {
        .missionID = ParseEnum<Missions>(cells[MissionID]).value_or(Missions::OpenChests),
        .goals = ParseByDifficulty(cells[Goals]),
        .coinReward = ParseByDifficulty(cells[CoinReward]),
        .gemReward = ParseByDifficulty(gemsAreTested ? ABTestingManager::MissionGemRewardsString() : cells[GemReward]),
        .ticketReward = ParseByDifficulty(cells[TicketReward]),
        .descritpion = ParseEnum<LocIDs>(Trim(cells[Description])).value_or(LocIDs::None)};
}

}  // namespace

void MissionsStats::Initialise() {
    const std::string path = fmt::format("{}.tsv", Global::missionsPath);
    const std::vector<std::string> lines = Split(ReplaceAll(Assets::ReadText(path), "\r\n", "\n"), '\n');

    std::map<Missions, MissionsStat> rows;
    for (int line = 1; line < Count(lines); ++line) {
        if (Trim(lines[line]).empty()) continue;
        const std::vector<std::string> cells = Split(lines[line], '\t');
        if (Count(cells) < ColumnCount)
            throw DataError(fmt::format("{}: line {}: expected six columns", path, line + 1));
        const MissionsStat row = ReadRow(cells);
        // An unknown mission name is read as OpenChests, so it shows up here as a second row
        // beside the real one.
        if (!rows.emplace(row.missionID, row).second) {
            throw DataError(fmt::format("{}: line {}: a second row for {}", path, line + 1, row.missionID));
        }
    }
    for (const Missions kind : EnumValues<Missions>()) {
        if (!rows.contains(kind)) throw DataError(fmt::format("{}: no row for {}", path, kind));
    }
    World::Get<MissionsTable>().statsById = std::move(rows);
}

const MissionsStat& MissionsStats::Get(Missions kind) {
    const auto& rows = World::Get<MissionsTable>().statsById;
    // Initialise fills the same map that rows refers to, so the lookup below sees the new entries.
    if (rows.empty()) Initialise();
    return rows.at(kind);
}

// "5,10,20" gives 5, 10 and 20 for Easy, Medium and Hard. Missing or unreadable entries become 0,
// and surplus ones are dropped.
MissionsStat::ByDifficulty MissionsStats::ParseByDifficulty(std::string_view text) {
    const std::vector<std::string> entries = Split(text, ',');
    MissionsStat::ByDifficulty numbers{};
    for (int i = 0; i < std::min(Count(numbers), Count(entries)); ++i) numbers[i] = ParseInt(entries[i]).value_or(0);
    return numbers;
}
