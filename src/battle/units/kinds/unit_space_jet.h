#pragma once

#include "battle/units/animal_ranged.h"

// Every few seconds it taunts one enemy near it into attacking it.
class Unit_SpaceJet final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void Activate() override;
    void Deactivate() override;
    void UseSpecial() override;

private:
    void OnCreate() override;

    const float perkRadius = kind.special["perkRadius"].As<float>();
    const float perkRepeatTime = kind.special["perkRepeatTime"].As<float>();

    Ref<Node> sirenPFX;
};
