/*
 * Sets off the stun from Die just before the base death, and only for a body not yet dead.
 */
#include "battle/units/kinds/unit_woolly_mammoth.h"

void Unit_WoollyMammoth::Die() {
    if (!Dead() && CanUsePerk()) {
        UseSpecial();
        PlayPerkAudio();
    }
    Unit::Die();
}

void Unit_WoollyMammoth::UseSpecial() {
    Unit::UseSpecial();
    EmitHere(onDeathFX);
    for (const auto& enemy : Within(stunRange, Limit::Included, Enemies())) enemy->Stun(StunSeconds(stunLevel));
}
