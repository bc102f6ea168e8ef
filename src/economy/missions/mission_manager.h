#pragma once

#include "army/catalogue/animals.h"
#include "economy/missions/missions.h"
#include "engine/scene/component.h"

// Keeps the day's missions and their progress.
class MissionManager final : public Component {
public:
    void AddToMissionProgress(Missions /*kind*/, int /*amount*/, bool /*save*/) {}
    Animals CurrentTarget() const { return {}; }
};
