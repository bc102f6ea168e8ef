#pragma once

#include <vector>

#include "army/chest_types.h"
#include "army/levels/challenge_level.h"
#include "economy/missions/missions.h"
#include "engine/scene/component.h"

NAMED_ENUM(NotifierConditions, ChallengeAvailable, SpecificChallengeAvailable, MissionComplete, SpecificMissionComplete,
           NewMissions, ChestComplete, FreeCoinsReady, IdleFull);

// A red dot that shows while something is waiting for the player.
class Notifier final : public Component {
public:
    Ref<Node> notifierObj;                       // The dot; not this component's own node.
    std::vector<NotifierConditions> conditions;  // Any one is enough.
    bool updatesWhileActive = false;
    float updateInterval = 1.0f;

    // What the conditions about one thing look at. A tile sets them when it is filled.
    ChallengeLevel challengeLevel = ChallengeLevel::None;
    Missions mission{};
    ChestTypes chest{};

    static void UpdateNotifiers();  // All that are not hidden.
    static void ClearNotfiers();
    void UpdateNotifier();

private:
    void OnCreate() override;
    void OnFrame() override;
    bool Holds(NotifierConditions condition) const;

    float updateTimer = 0.0f;
};
