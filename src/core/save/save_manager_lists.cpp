/*
 * Turns the daily missions and the lists of animal ids into delimited texts and back, with "-"
 * between records and ":" between a mission's fields. Saving updates the slot and the saved object
 * at once, but leaves writing the device to a later save. As "-" is the separator, the numbers
 * stored must not be negative.
 */
#include <fmt/ranges.h>

#include "core/save/save_manager.h"
#include "economy/missions/missions_stats.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace {

constexpr int missionFields = 4;  // And one more for a mission with a target.

// Rejects a record only for missing fields; a field that cannot be read takes a fallback, so a
// progress of "x" becomes 0.
std::optional<Mission> ParseMission(std::string_view record) {
    const auto fields = Split(record, ':');
    if (Count(fields) < missionFields) return std::nullopt;

    Mission mission;
    mission.missionID = ParseEnum<Missions>(fields[0]).value_or(Missions::OpenChests);
    mission.difficulty = ParseEnum<MissionDifficulty>(fields[1]).value_or(MissionDifficulty::Easy);
    mission.progress = ParseInt(fields[2]).value_or(0);
    mission.claimed = ParseBool(fields[3]).value_or(false);
    if (mission.missionID == Missions::KillSpecificAnimals) {
        if (Count(fields) == missionFields) return std::nullopt;
        mission.animal = ParseEnum<Animals>(fields[missionFields]).value_or(Animals{});
    }

    // The goal is not part of the record, so a saved mission follows the present table.
    mission.goal = MissionsStats::Get(mission.missionID).goals.at(ToInt(mission.difficulty));
    // Comes after the other fields are filled. A mission that loads as complete counts as already
    // notified.
    mission.notified = mission.Complete();
    return mission;
}

}  // namespace

std::vector<Mission> SaveManager::LoadDailyMissions() {
    std::vector<Mission> missions;
    const std::string text = GetString(SavedStrings::DailyMissions);
    if (text.empty()) return missions;
    for (const std::string& record : Split(text, '-')) {
        if (const auto mission = ParseMission(record)) {
            missions.push_back(*mission);
        } else {
            Log::Error("[SaveManager] Skipping \"{}\" in the saved missions", record);
        }
    }
    return missions;
}

void SaveManager::SaveDailyMissions(const std::vector<Mission>& missions) {
    std::vector<std::string> records;
    for (const Mission& mission : missions) {
        records.push_back(fmt::format("{}:{}:{}:{}", mission.missionID, mission.difficulty, mission.progress,
                                      BoolText(mission.claimed)));
        // The target must be the fifth field, without which ParseMission refuses this kind.
        if (mission.missionID == Missions::KillSpecificAnimals) records.back() += fmt::format(":{}", mission.animal);
    }
    SetString(SavedStrings::DailyMissions, Join(records, "-"), true);
}

std::vector<int> SaveManager::LoadAnimalsArray(SavedStrings slot) {
    std::vector<int> ids;
    const std::string text = GetString(slot);
    if (text.empty()) return ids;
    // An unreadable piece becomes 0 and keeps its place: "12-x-7" gives 12, 0, 7.
    for (const std::string& piece : Split(text, '-')) ids.push_back(ParseInt(piece).value_or(0));
    return ids;
}

void SaveManager::SaveAnimalsArray(const std::vector<int>& ids, SavedStrings slot) {
    // An empty list becomes an empty text, which loads as an empty list again.
    SetString(slot, fmt::to_string(fmt::join(ids, "-")), true);
}
