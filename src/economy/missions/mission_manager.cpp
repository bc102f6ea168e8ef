/*
 * Holds the day's missions in a list that is mirrored in the save manager. Initialise loads the
 * list and its end time, and BeginNewDay replaces both when the list is empty or the time is over.
 * Progress is reported by kind: AddToMissionProgress finds the mission, raises it up to its goal
 * and passes it to the notifier. Tickets and completion are worked out from the list on each call,
 * so there are no totals to keep in step.
 */
#include "economy/missions/mission_manager.h"

#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/missions/missions_stats.h"
#include "economy/missions/screens/ui_mission_notifier.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/ui_manager.h"

namespace {

SaveManager& Saved() { return MasterManager::SaveManager(); }

int TicketsFor(const Mission& mission) {
    return MissionsStats::Get(mission.missionID).ticketReward.at(ToInt(mission.difficulty));
}

}  // namespace

void MissionManager::Initialise() {
    // The table is read before anything can draw a mission, because BeginNewDay takes the goals
    // from it.
    MissionsStats::Initialise();
    currentMissions = Saved().LoadDailyMissions();
    endTime = Saved().GetDate(SavedStrings::DailyMissionsEndTime);
    if (currentMissions.empty()) {
        BeginNewDay();
    } else {
        CheckForNewMissions();
    }
}

void MissionManager::Save() const { Saved().SaveDailyMissions(currentMissions); }

bool MissionManager::CheckForNewMissions() {
    // The end moment itself still belongs to the old day.
    if (endTime >= Time::LocalNow()) return false;
    BeginNewDay();
    return true;
}

void MissionManager::BeginNewDay() {
    // The counts are in order of difficulty: "3,2,1" would give three Easy missions, two Medium
    // and one Hard.
    const auto numberOfMissions = MissionsStats::ParseByDifficulty(ABTestingManager::MissionDifficultyCounts());
    currentMissions.clear();
    for (const MissionDifficulty difficulty : EnumValues<MissionDifficulty>()) {
        for (int i = 0; i < numberOfMissions.at(ToInt(difficulty)); ++i) {
            Mission mission{.missionID = DrawFreeKind(), .difficulty = difficulty};
            mission.goal = MissionsStats::Get(mission.missionID).goals.at(ToInt(difficulty));
            // The goal has to be set by now, since the target is chosen by how often an animal
            // occurs.
            if (mission.missionID == Missions::KillSpecificAnimals) mission.animal = GetAnimalToKill(mission.goal);
            // DrawFreeKind looks through this list, so each mission has to be in it before the
            // next one is drawn.
            currentMissions.push_back(mission);
        }
    }
    // The day runs from the draw and not from midnight: missions drawn at 18:30 last until 18:30
    // tomorrow.
    endTime = Time::LocalNow().AddDays(1);

    Save();
    Saved().SetString(SavedStrings::DailyMissionsEndTime, endTime.ToText());
    Saved().SetInt(SavedInts::UnviewedMissions, 1);
    Saved().SetInt(SavedInts::MissionRewardsClaimed, 0);
}

// A kind comes twice only when all are taken.
Missions MissionManager::DrawFreeKind() {
    // Draws once and then walks forward to the first free kind, wrapping at the end. With nine
    // kinds and a draw of 7, when 7 and 8 are taken, the result is 0. This always ends, unlike
    // drawing again until a free kind turns up.
    constexpr int kinds = EnumCount<Missions>();
    const int drawn = Random::Range(0, kinds);
    const auto kindAt = [drawn](int steps) { return static_cast<Missions>((drawn + steps) % kinds); };

    Log::Info("Starting While Loop");
    int steps = 0;
    while (steps < kinds && FindMission(kindAt(steps))) ++steps;
    if (steps == kinds) Log::Info("No available missions, bailing on while Loop");
    Log::Info("Finished While Loop");
    // When all are taken, steps equals kinds and the remainder leads back to the kind first drawn.
    return kindAt(steps);
}

Animals MissionManager::GetAnimalToKill(int goal) {
    // A negative id means that no animal was found for this goal, and a random one takes its
    // place.
    const int id = MasterManager::LevelManager().GetFirstAnimalIDToOccurTargetTimes(goal);
    if (id >= 0) return MasterManager::AnimalsContainer().GetEnum(id);
    Log::Error("Something went wrong finding a target animal, returning a random one");
    return static_cast<Animals>(Random::Range(0, EnumCount<Animals>()));
}

void MissionManager::AddToMissionProgress(Missions kind, int amount, bool saveImmediately) {
    Mission* mission = FindMission(kind);
    if (!mission) return;
    // The sum stops at the limits of int instead of overflowing, and the clamp keeps it between 0
    // and the goal: 8 + 5 with a goal of 10 gives 10. Mission::Complete tests for equality, so
    // progress must not pass the goal.
    mission->progress = Clamp(SaturatingAdd(mission->progress, amount), 0, mission->goal);

    const Ref<UI_MissionNotifier> notifier = MasterManager::UIManager().missionNotifier;
    // Progress counts even when there is no active notifier to show it.
    if (notifier && notifier->GetNode().IsActiveInHierarchy()) notifier->QueueProgressDisplay(*mission, endTime);
    if (saveImmediately) Save();
}

void MissionManager::ClaimMission(const Mission& mission) {
    // The mission is looked up by kind because the argument is read-only and may be a copy from
    // outside the list.
    if (Mission* todays = FindMission(mission.missionID)) todays->claimed = true;
    Save();
}

Mission* MissionManager::FindMission(Missions kind) {
    // The search runs from the back, so if a kind occurs twice, the mission drawn later is the one
    // found.
    const auto found = std::ranges::find(currentMissions.rbegin(), currentMissions.rend(), kind, &Mission::missionID);
    return found == currentMissions.rend() ? nullptr : &*found;
}

std::optional<Animals> MissionManager::CurrentTarget() {
    const Mission* hunt = FindMission(Missions::KillSpecificAnimals);
    return hunt ? std::optional(hunt->animal) : std::nullopt;
}

float MissionManager::GetSecondsRemaining() const {
    return static_cast<float>((endTime - Time::LocalNow()).TotalSeconds());
}

int MissionManager::NumberOfTickets() const {
    int tickets = 0;
    for (const Mission& mission : currentMissions) tickets += mission.claimed ? TicketsFor(mission) : 0;
    return tickets;
}

int MissionManager::TotalNumberOfTickets() const {
    int tickets = 0;
    for (const Mission& mission : currentMissions) tickets += TicketsFor(mission);
    return tickets;
}

bool MissionManager::HasCompletedUnclaimedMissions() const {
    return std::ranges::any_of(currentMissions,
                               [](const Mission& mission) { return mission.Complete() && !mission.claimed; });
}

// BeginNewDay sets this flag to 1 and SetMissionsViewed clears it; it lives in the save manager
// and not in this object.
bool MissionManager::HasNewMissions() const { return Saved().GetInt(SavedInts::UnviewedMissions) == 1; }

void MissionManager::SetMissionsViewed() { Saved().SetInt(SavedInts::UnviewedMissions, 0); }
