#pragma once

#include "battle/units/unit.h"

// May leap aside instead of taking a blow, to the left and to the right by turns. Shots that hit it cannot be dodged.
class Unit_SabreTooth final : public Unit {
public:
    using Unit::Unit;

    void Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    // In place of the idle start: a shown sabre-tooth goes on with its pose as it was.
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSpecial() override;

    const float chanceToRetreat = kind.special["chanceToRetreat"].As<float>();
    const float retreatDistance = kind.special["retreatDistance"].As<float>();
    const float timeForRetreat = kind.special["timeForRetreat"].As<float>();
    const Curve retreatCurve = kind.special["retreatCurve"].As<Curve>();

    Ref<Node> jumpFX;
    float currentDistance = 0.0f;
    bool dodgingLeft = false;
};
