#pragma once

#include "battle/units/stun_levels.h"
#include "battle/units/unit.h"

// Some of its attacks stun the target as well as hurt it.
class Unit_PersianSpearmen final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    const float chanceToStun = kind.special["chanceToStun"].As<float>();
    const StunLevels stunLevel = kind.special["stunLevel"].As<StunLevels>();

    Ref<Node> stunFX;
};

using Unit_AntiRiotSquad = Unit_PersianSpearmen;
