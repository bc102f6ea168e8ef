/*
 * A won roll replaces the attack with the perk animation, and TriggerPerkEvent then both stuns and
 * damages the target.
 */
#include "battle/units/kinds/unit_persian_spearmen.h"

void Unit_PersianSpearmen::OnCreate() {
    Unit::OnCreate();
    stunFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_PersianSpearmen::Activate() {
    Unit::Activate();
    stunFX->SetActive(false);
}

void Unit_PersianSpearmen::StartAttack() {
    if (RollForPerk(chanceToStun, Limit::Included)) return UseSpecial();
    Unit::StartAttack();
}

void Unit_PersianSpearmen::UseSpecial() {
    Unit::UseSpecial();
    PlayPerkAnimation(true);
}

void Unit_PersianSpearmen::TriggerPerkEvent() {
    // The target may be lost between the roll and this event, and then not even the effect plays.
    if (!targetAnimal) return;
    Replay(*stunFX);
    targetAnimal->Stun(StunSeconds(stunLevel));
    targetAnimal->Damage(damage, this);
}
