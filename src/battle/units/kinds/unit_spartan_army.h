#pragma once

#include "battle/units/unit.h"

// Some of its attacks are chomps, which heal it. An orb flies from the victim to show that.
class Unit_SpartanArmy : public Unit {
public:
    using Unit::Unit;

    void Deactivate() override;
    void UseSpecial() override;

protected:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

private:
    Routine ChompRoutine();

    const float chanceToChomp = kind.special["chanceToChomp"].As<float>();
    const float percentHealed = kind.special["percentHealed"].As<float>();
    const bool basedOnHealth = kind.special["basedOnHealth"].As<bool>();  // Or else on its damage.
    const float healMoveTime = kind.special["healMoveTime"].As<float>();

    Ref<Node> chompFX;
    Ref<Node> healFX;
    RoutineHandle chompRoutine;
};
