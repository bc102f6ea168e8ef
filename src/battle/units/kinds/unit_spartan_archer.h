#pragma once

#include "battle/units/animal_ranged.h"

// Follows every shot with a second.
class Unit_SpartanArcher final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;

    const float nutOffsetTime = kind.special["nutOffsetTime"].As<float>();

    Ref<Node> doubleShotFX;
};
