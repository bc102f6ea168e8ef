#pragma once

#include "battle/units/animal_ranged.h"

// Some of his shots are trick shots, which land at once and hurt far more.
class Unit_Cowboy final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    const float chanceToBleed = kind.special["chanceToBleed"].As<float>();
    const float bleedDamageMultiplier = kind.special["bleedDamageMultiplier"].As<float>();

    Ref<Node> bleedFX;
};
