/*
 * A won roll swaps the shot for the perk animation, and TriggerPerkEvent then debuffs whichever
 * target the unit holds at that moment, if any.
 */
#include "battle/units/kinds/unit_gangster.h"

void Unit_Gangster::OnCreate() {
    Animal_Ranged::OnCreate();
    rendFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_Gangster::StartAttack() {
    if (RollForPerk(chanceToRend, Limit::Included)) return UseSpecial();
    Animal_Ranged::StartAttack();
}

void Unit_Gangster::UseSpecial() {
    Animal_Ranged::UseSpecial();
    PlayPerkAnimation(true);
}

void Unit_Gangster::TriggerPerkEvent() {
    rendFX->SetActive(true);
    if (targetAnimal) targetAnimal->SetDebuff(statToDebuff, rendEffectMultiplier, debuffLength);
}
