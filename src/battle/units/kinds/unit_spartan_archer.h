#pragma once

#include "battle/units/animal_ranged.h"

// Follows every shot with a second.
class Unit_SpartanArcher final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void Activate() override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    // In place of the idle start: a shown archer goes on with its pose as it was.
    void OnEnable() override;
    void StartAttack() override;

    const float nutOffsetTime = kind.special["nutOffsetTime"].As<float>();

    Ref<Node> doubleShotFX;
};
