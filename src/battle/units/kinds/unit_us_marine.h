#pragma once

#include "battle/units/animal_ranged.h"

// Blasts the enemies around him when he falls, unless he was the last of his side.
class Unit_USMarine final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void Die() override;
    void UseSpecial() override;

private:
    const float explosionRange = kind.special["explosionRange"].As<float>();
};
