#pragma once

#include "battle/units/animal_ranged.h"

// Some of its shots are a fan of shells, which fly on until they hit something.
class Unit_Tank final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void Attack() override;

    const float chanceToUsePerk = kind.special.Get("chanceToUsePerk", 0.15f);
    const int extraProjectileCount = kind.special.Get("extraProjectileCount", 2);
    const int extraProjectileSpreadDegrees = kind.special.Get("extraProjectileSpreadDegrees", 15);
};
