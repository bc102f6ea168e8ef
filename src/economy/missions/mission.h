#pragma once

#include "army/catalogue/animals.h"
#include "economy/missions/missions.h"

// One of the day's missions.
struct Mission {
    bool Complete() const { return progress == goal; }
    std::string CurrentTargetAsString() const;  // The name of the kind to defeat, or "any".

    Missions missionID = Missions::OpenChests;
    MissionDifficulty difficulty = MissionDifficulty::Easy;
    int progress = 0;
    int goal = 0;
    bool claimed = false;
    bool notified = false;  // The player has been told that it is complete, or a toast waits to tell it.
    Animals animal{};       // The target of a KillSpecificAnimals mission.
};
