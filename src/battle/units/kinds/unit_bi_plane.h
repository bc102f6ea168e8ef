#pragma once

#include "battle/units/animal_ranged.h"

// Heals itself whenever one of its shots kills.
class Unit_BiPlane final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void OnCreate() override;
    void Attack() override;

    void OnHit(bool killed);

    const float percentHealed = kind.special.Get("percentHealed", 0.5f);

    Ref<Node> perkFX;
};
