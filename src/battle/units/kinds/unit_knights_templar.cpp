/*
 * Each attack becomes the special while CanUsePerk holds; otherwise the base attack runs and the
 * double attack effect stays unplayed.
 */
#include "battle/units/kinds/unit_knights_templar.h"

void Unit_KnightsTemplar::OnCreate() {
    Unit::OnCreate();
    doubleAttackFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_KnightsTemplar::OnEnable() { doubleAttackFX->SetActive(false); }

void Unit_KnightsTemplar::StartAttack() {
    if (CanUsePerk()) return UseSpecial();
    Unit::StartAttack();
}

void Unit_KnightsTemplar::UseSpecial() {
    Unit::UseSpecial();
    Replay(*doubleAttackFX);
    PlayPerkAnimation(true);
}
