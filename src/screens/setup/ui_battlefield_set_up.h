#pragma once

#include "engine/scene/component.h"

// The screen on which the army is bought, merged and placed before a battle.
class UI_BattlefieldSetUp final : public Component {
public:
    bool SeenMergingFTUE() const { return false; }
    void UpdateMergeAllButton() {}
    void UpdateBarracksCount() {}
    void UpdateUnitNumbers() {}
};
