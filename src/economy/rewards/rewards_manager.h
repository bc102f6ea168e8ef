#pragma once

#include "engine/scene/component.h"

// Hands out cards, packs and chests.
class RewardsManager final : public Component {
public:
    int BossRewardSections() const { return 3; }
    int GemRewardForBoss() const { return 0; }
    bool IdleChestAtCapacity() const { return false; }
};
