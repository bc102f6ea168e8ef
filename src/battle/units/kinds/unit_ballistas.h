#pragma once

#include "battle/units/animal_ranged.h"
#include "battle/units/stun_levels.h"

// Every bolt explodes. With the special it may also stun those in the blast.
class Unit_Ballistas final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void Attack() override;

    const float explosionRadius = kind.special["explosionRadius"].As<float>();
    const FXTypes explosionFX = kind.special["explosionFX"].As<FXTypes>();
    const StunLevels stunLevel = kind.special["stunLevel"].As<StunLevels>();
    const float chanceToStun = kind.special["chanceToStun"].As<float>();
};
