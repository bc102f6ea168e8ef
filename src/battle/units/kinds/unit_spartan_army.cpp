/*
 * Swaps some attacks for a chomp with two separate halves: TriggerPerkEvent deals the damage and
 * the healing, while ChompRoutine only flies the orb and changes no health.
 */
#include "battle/units/kinds/unit_spartan_army.h"

#include "engine/scene/time.h"

void Unit_SpartanArmy::OnCreate() {
    Unit::OnCreate();
    chompFX = AddOwnEffect("effect", PfxPivots::Attack);
    healFX = AddOwnEffect("healEffect", PfxPivots::Ability);
}

void Unit_SpartanArmy::Deactivate() {
    Unit::Deactivate();
    chompRoutine.Stop();
    // A stopped routine never reaches its own last line, so the orb is hidden here.
    healFX->SetActive(false);
}

void Unit_SpartanArmy::StartAttack() {
    if (RollForPerk(chanceToChomp, Limit::Excluded)) return UseSpecial();
    Unit::StartAttack();
}

void Unit_SpartanArmy::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    PlayPerkAnimation(true);
    // An older flight may still be under way; it ends on its own.
    chompRoutine = StartRoutine(ChompRoutine());
}

Routine Unit_SpartanArmy::ChompRoutine() {
    Replay(*chompFX);
    if (!targetAnimal) co_return;

    const Vec3 start = targetAnimal->Position();
    healFX->SetPosition(start);
    healFX->SetActive(true);
    for (float timer = 0.0f;;) {
        co_await NextFrame();
        if (timer >= healMoveTime) break;
        timer += Time::Delta();
        // The start is a saved point, but the end is read anew each frame, so the orb follows a
        // moving biter.
        healFX->SetPosition(Lerp(start, healFX->Parent()->Position(), Clamp01(timer / healMoveTime)));
    }
    healFX->SetActive(false);
}

void Unit_SpartanArmy::TriggerPerkEvent() {
    if (!targetAnimal) return;
    targetAnimal->Damage(damage, this);
    // The victim's last act may have killed the biter.
    if (!Dead()) Heal((basedOnHealth ? maxHealth : damage) * percentHealed);
}
