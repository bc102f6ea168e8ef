#pragma once

#include "battle/units/unit.h"

// Blows build up its rage, which drains with time. With enough of it, it stomps the enemies around it away.
class Unit_VikingRaiders final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;
    void Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    void TriggerPerkEvent() override;

    Routine StompRoutine(float initialRage);

    const float rageAmountAttackAdds = kind.special["rageAmountAttackAdds"].As<float>();
    const float rageReductionRate = kind.special["rageReductionRate"].As<float>();  // A second.
    const float rageToUseStomp = kind.special["rageToUseStomp"].As<float>();
    const float stompRadius = kind.special["stompRadius"].As<float>();

    Ref<Node> stompFX;
    float currentRage = 0.0f;
    RoutineHandle stompCounterRoutine;
};
