/*
 * StartAttack looks for an enemy behind and keeps it in opposingAnimal until TriggerPerkEvent
 * strikes it along with the ordinary target.
 */
#include "battle/units/kinds/unit_lance_knight.h"

void Unit_LanceKnight::OnCreate() {
    Unit::OnCreate();
    horseKickFX = AddOwnEffect("effect", PfxPivots::Walk);
}

void Unit_LanceKnight::Activate() {
    Unit::Activate();
    opposingAnimal = nullptr;
    if (CanUsePerk()) canAttackAnyFacing = true;
}

void Unit_LanceKnight::StartAttack() {
    if (!CanUsePerk()) return Unit::StartAttack();
    const Vec3 backward = -GetNode().Forward();
    for (const auto& enemy : Enemies()) {
        // Measured from straight back: with a limit of 45, an enemy 30 off passes. The first match
        // in list order is taken, not the nearest.
        if (AngleBetween(backward, enemy->Position() - Position()) > kind.attackAngle) continue;
        opposingAnimal = enemy;
        break;
    }
    if (opposingAnimal) return PlayPerkAnimation(false);
    Unit::StartAttack();
}

void Unit_LanceKnight::TriggerPerkEvent() {
    if (targetAnimal) targetAnimal->Damage(GetModifiedAttackDamage(), this);
    // Emptied as it is read, so one choice serves one kick.
    if (const auto behind = std::exchange(opposingAnimal, nullptr)) behind->Damage(GetModifiedAttackDamage(), this);
    Replay(*horseKickFX);
    PlayPerkAudio();
}
