/*
 * Spends one attack after each Activate on a ram. StartAttack only begins it; TriggerPerkEvent
 * lands the blow, the throw and the delayed stun.
 */
#include "battle/units/kinds/unit_samurai.h"

namespace {

// A stun would cut the flight short.
constexpr float stunDelay = 0.35f;

}  // namespace

void Unit_Samurai::OnCreate() {
    Unit::OnCreate();
    ramFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_Samurai::Activate() {
    Unit::Activate();
    hasRammed = false;
}

void Unit_Samurai::StartAttack() {
    if (!CanUsePerk() || hasRammed) return Unit::StartAttack();
    hasRammed = true;
    UseSpecial();
}

void Unit_Samurai::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    PlayPerkAnimation(true);
}

void Unit_Samurai::TriggerPerkEvent() {
    // Without a target nothing lands, yet the ram stays spent until the next Activate.
    if (!targetAnimal) return;
    Attack();
    Throw(*targetAnimal, GetNode().Forward());
    targetAnimal->StunWithDelay(StunSeconds(ramStunLevel), stunDelay);
    ramFX->SetActive(true);
}
