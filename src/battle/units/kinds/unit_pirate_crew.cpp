/*
 * A won roll turns the attack into a thrash, which damages the enemies strictly inside
 * thrashRadius, whether or not they are the target.
 */
#include "battle/units/kinds/unit_pirate_crew.h"

void Unit_PirateCrew::OnCreate() {
    Unit::OnCreate();
    thrashFX = AddOwnEffect();
}

void Unit_PirateCrew::StartAttack() {
    if (RollForPerk(chanceToThrash, Limit::Excluded)) return UseSpecial();
    Unit::StartAttack();
}

void Unit_PirateCrew::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    PlayPerkAnimation(true);
}

void Unit_PirateCrew::TriggerPerkEvent() {
    Replay(*thrashFX);
    for (const auto& enemy : Within(thrashRadius, Limit::Excluded, Enemies())) {
        enemy->Damage(GetModifiedAttackDamage(), this);
        // Plays once per enemy struck, so not at all with nobody near.
        PlayAttackPFX();
    }
}
