#pragma once

#include "battle/units/unit.h"

// Strikes twice with every attack: it always plays its special animation, which raises the attack's event twice.
class Unit_KnightsTemplar final : public Unit {
public:
    using Unit::Unit;

    void UseSpecial() override;

private:
    void OnCreate() override;
    // In place of the idle start: a shown templar goes on with its pose as it was.
    void OnEnable() override;
    void StartAttack() override;

    Ref<Node> doubleAttackFX;
};
