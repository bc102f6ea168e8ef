/*
 * A won roll replaces the shot with the perk animation, and TriggerPerkEvent then deals the damage
 * directly, with no projectile.
 */
#include "battle/units/kinds/unit_cowboy.h"

void Unit_Cowboy::OnCreate() {
    Animal_Ranged::OnCreate();
    bleedFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_Cowboy::StartAttack() {
    if (RollForPerk(chanceToBleed, Limit::Included)) return UseSpecial();
    Animal_Ranged::StartAttack();
}

void Unit_Cowboy::UseSpecial() {
    Animal_Ranged::UseSpecial();
    PlayPerkAnimation(true);
}

void Unit_Cowboy::TriggerPerkEvent() {
    Replay(*bleedFX);
    // With damage 10 and a multiplier of 3, it passes on 30.
    if (targetAnimal) targetAnimal->Damage(damage * bleedDamageMultiplier, this);
}
