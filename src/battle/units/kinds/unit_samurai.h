#pragma once

#include "battle/units/stun_levels.h"
#include "battle/units/unit.h"

// Its first attack of a battle is a ram, which knocks the target back and leaves it stunned.
class Unit_Samurai final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    const StunLevels ramStunLevel = kind.special["ramStunLevel"].As<StunLevels>();

    Ref<Node> ramFX;
    bool hasRammed = false;
};
