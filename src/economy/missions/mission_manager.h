#pragma once

#include <optional>
#include <vector>

#include "economy/missions/mission.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

// The day's missions: it draws them, counts what the player does towards them, and draws anew 24 hours later.
class MissionManager final : public Component {
public:
    void Initialise();
    void Save() const;

    // Does nothing when the kind is not among today's. Battles report without saving, and save at their end.
    void AddToMissionProgress(Missions kind, int amount, bool saveImmediately = true);
    // The caller pays the coins and gems.
    void ClaimMission(const Mission& mission);
    // Starts a new day if this one is over, and says whether it did.
    bool CheckForNewMissions();

    // References into the list last until the next day begins: remember a mission by its kind or position.
    const std::vector<Mission>& GetCurrentMissions() const { return currentMissions; }
    Mission* FindMission(Missions kind);  // Null when it is not among today's.
    std::optional<Animals> CurrentTarget();
    float GetSecondsRemaining() const;  // Negative once the day is over.

    int NumberOfTickets() const;  // Of the claimed missions.
    int TotalNumberOfTickets() const;
    bool HasCompletedUnclaimedMissions() const;

    bool HasNewMissions() const;
    void SetMissionsViewed();
    // New missions put no badge on the menu.
    static bool NewMissions() { return false; }

    static Animals GetAnimalToKill(int goal);

private:
    void BeginNewDay();
    Missions DrawFreeKind();

    std::vector<Mission> currentMissions;
    DateTime endTime;
};
