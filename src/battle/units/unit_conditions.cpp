/*
 * Applies knockbacks, stuns, poison and stat changes, and runs the first three down over time.
 * KnockBack and Stun fill in their data and then change the state; UpdateKnockBack and UpdateStun
 * advance it and hand the body back to Moving. The two immunity clocks count up to the kind's
 * length and then rest, and until they reach it a new knockback or stun is refused. Poison is no
 * state, so it runs alongside whatever the body is doing.
 */
#include "battle/units/unit.h"
#include "battle/units/unit_fx_controller.h"
#include "core/global.h"
#include "core/weight_handler.h"
#include "engine/navigation/nav_agent.h"

void Unit::Throw(Unit& victim, Vec3 direction) const {
    const WeightHandler& weights = Global::weightHandler();
    const float distance = weights.GetKnockbackDistance(weightClass, victim.weightClass);
    // The speed is the one that covers the distance in the victim's knockback time, before the
    // weight curve bends it: 3 units in 0.5 seconds give 6 units a second.
    victim.KnockBack(direction, distance, distance / weights.GetKnockbackTime(victim.weightClass));
}

void Unit::KnockBack(Vec3 direction, float distance, float speed, std::optional<Curve> heightCurve) {
    if (dead || IsUsingSpecial() || IsBoss() || knockbackImmunity < kind.knockbackImmunityLength) return;
    if (IsGettingKnockedBack() && heightCurve) return;

    // A shove in mid-air puts the body down first.
    if (IsGettingKnockedBack()) GetNode().SetPosition(Flat(Position()) + Axis::up * knockback.startHeight);
    // Starts flown at zero again. The height is read after the body was put down, so repeated
    // shoves do not lift its ground level.
    knockback = {direction, distance, speed, std::move(heightCurve), Position().y};
    SetCurrentState(AnimalStates::GettingKnockedBack);
}

void Unit::UpdateKnockBack() {
    const auto fractionFlown = [this] { return InverseLerp(0.0f, knockback.distance, knockback.flown); };
    const float speed = knockback.speed * Global::weightHandler().EvaluateCurve(fractionFlown(), weightClass);
    const Vec3 step = knockback.direction * Time::Delta() * speed;
    const float flownBefore = std::exchange(knockback.flown, knockback.flown + Length(step));
    // Written as a negated comparison so that NaN counts as stalled too. Without this exit, a
    // curve that falls to zero before the full distance would hold the body in this state for
    // good.
    const bool stalled = !(knockback.flown > flownBefore);
    if (stalled) return SetCurrentState(AnimalStates::Moving);

    agent->MoveBy(step);
    if (knockback.heightCurve) {
        // The lambda reads flown afresh, so the height belongs to the place just reached: 1.5 of 2
        // units flown evaluates the curve at 0.75.
        GetNode().SetPosition(Flat(Position()) +
                              Axis::up * (knockback.startHeight + knockback.heightCurve->Evaluate(fractionFlown())));
    }
    if (knockback.flown > knockback.distance) SetCurrentState(AnimalStates::Moving);
}

void Unit::UpdateKnockbackImmunity() {
    if (knockbackImmunity < kind.knockbackImmunityLength) knockbackImmunity += Time::Delta();
}

void Unit::Stun(float length) {
    // A second stun neither extends nor restarts the one that is running.
    if (dead || IsBoss() || IsUsingSpecial() || IsStunned() || stunImmunity < kind.stunImmunityLength) return;
    stunTimer = 0.0f;
    currentStunLength = length;
    fxController->ToggleFX(AnimalPFX::Stunned, true);
    SetCurrentState(AnimalStates::Stunned);
}

void Unit::StunWithDelay(float length, float delay) {
    // The checks in Stun run when the delay ends, so the stun can still be refused then.
    if (GetNode().IsActiveInHierarchy()) After(delay, [this, length] { Stun(length); });
}

void Unit::UpdateStun() {
    // Tested before time is added: a length of 1 with steps of 0.25 ends on the fifth update, and
    // a length of 0 on the first.
    if (stunTimer >= currentStunLength) return SetCurrentState(AnimalStates::Moving);
    stunTimer += Time::Delta();
}

void Unit::UpdateStunImmunity() {
    if (stunImmunity < kind.stunImmunityLength) stunImmunity += Time::Delta();
}

void Unit::Poison(float length) {
    // The longer time wins and times never add up: with 5 seconds left, a new poison of 3 changes
    // nothing.
    poisonTimer = std::max(length, poisonTimer);
    fxController->ToggleFX(AnimalPFX::Poison, true);
}

void Unit::UpdatePoison() {
    if (!IsPoisoned()) return;
    poisonTimer -= Time::Delta();
    if (!IsPoisoned()) return fxController->ToggleFX(AnimalPFX::Poison, false);
    // The time of the last tick outlives the poison, so poisoning a body again cannot make it tick
    // sooner than the interval allows. The very first tick comes at once.
    if (lastPoisonUpdateTime && Time::Now() <= *lastPoisonUpdateTime + Global::poisonTickInterval) return;
    lastPoisonUpdateTime = Time::Now();
    // Kept last, since it may kill the body.
    Damage(maxHealth * Global::poisonHealthPercentage, nullptr);
}

void Unit::SetBuff(ModifiableAnimalStats stat, float amount, float length) {
    if (!IsBoss() && !dead) statModifier.SetBuff(stat, amount, length);
}

void Unit::SetDebuff(ModifiableAnimalStats stat, float amount, float length) {
    if (!IsBoss()) statModifier.SetDebuff(stat, amount, length);
}
