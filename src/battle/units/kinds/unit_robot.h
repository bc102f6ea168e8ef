#pragma once

#include "battle/units/unit.h"

// Deals double damage to a target that has its back turned.
class Unit_Robot final : public Unit {
public:
    using Unit::Unit;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    const float behindAngleTolerance = kind.special["behindAngleTolerance"].As<float>();

    Ref<Node> doubleAttackFX;
};
