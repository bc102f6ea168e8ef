/*
 * Declares a ranged unit whose perk chance, weakened stat, multiplier and duration all come from
 * the kind's special data.
 */
#pragma once

#include "battle/units/animal_ranged.h"

// Sometimes weakens his target instead of shooting it.
class Unit_Gangster final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    // Deals no damage itself, and leaves out the debuff if the target has gone since the roll.
    void TriggerPerkEvent() override;

    const float chanceToRend = kind.special["chanceToRend"].As<float>();
    const ModifiableAnimalStats statToDebuff = kind.special["statToDebuff"].As<ModifiableAnimalStats>();
    const float rendEffectMultiplier = kind.special["rendEffectMultiplier"].As<float>();
    const float debuffLength = kind.special["debuffLength"].As<float>();

    Ref<Node> rendFX;
};
