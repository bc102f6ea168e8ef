#pragma once

#include "engine/scene/component.h"

// What is shown over a battle while it is fought.
class UI_HUD final : public Component {
public:
    void UpdateCoins() {}
    void UpdateBossHealth(int /*health*/, int /*max*/) {}
    void PlayMilestoneAnimation(int /*index*/) {}
    void ResetMilestones() {}
    void UpdateUnitNumbers() {}
};
