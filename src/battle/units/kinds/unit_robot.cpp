/*
 * Compares facings when an attack starts, and uses the double blow only on a target seen from
 * behind.
 */
#include "battle/units/kinds/unit_robot.h"

void Unit_Robot::OnCreate() {
    Unit::OnCreate();
    doubleAttackFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_Robot::StartAttack() {
    // Facing the same way, an angle near 0, means looking at its back; face to face is 180.
    const bool isBehind = AngleBetween(targetAnimal->GetNode().Forward(), GetNode().Forward()) <= behindAngleTolerance;
    if (!CanUsePerk() || !isBehind) return Unit::StartAttack();
    Replay(*doubleAttackFX);
    PlayPerkAnimation(false);
}

void Unit_Robot::TriggerPerkEvent() {
    if (!targetAnimal) return;
    targetAnimal->Damage(2.0f * GetModifiedAttackDamage(), this);
    PlayAttackPFX();
    PlayPerkAudio();
}
