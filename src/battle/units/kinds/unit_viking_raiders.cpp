/*
 * Damage raises a rage counter and StompRoutine drains it frame by frame. Once it passes
 * rageToUseStomp, the routine calls UseSpecial, and TriggerPerkEvent does the throwing.
 */
#include "battle/units/kinds/unit_viking_raiders.h"

#include "engine/scene/time.h"

void Unit_VikingRaiders::OnCreate() {
    Unit::OnCreate();
    stompFX = AddOwnEffect();
}

void Unit_VikingRaiders::Activate() {
    Unit::Activate();
    currentRage = 0.0f;
}

void Unit_VikingRaiders::Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) {
    Unit::Damage(amount, aggressor, UnitTypes::Meelee);
    if (Dead() || !CanUsePerk()) return;
    // Zero means that no count is running. The blow that starts one may be of any type, but later
    // ranged hits add nothing.
    if (currentRage == 0.0f) {
        // One that is still ending drains the same rage beside it.
        stompCounterRoutine = StartRoutine(StompRoutine(rageAmountAttackAdds));
    } else if (damageType != UnitTypes::Ranged) {
        currentRage += rageAmountAttackAdds;
    }
}

Routine Unit_VikingRaiders::StompRoutine(float initialRage) {
    currentRage = initialRage;
    while (currentRage > 0.0f) {
        // At 10 rage a blow and a drain of 5 a second, a single blow is forgotten after 2 seconds.
        currentRage -= Time::Delta() * rageReductionRate;
        if (currentRage > rageToUseStomp) {
            UseSpecial();
            currentRage = 0.0f;
        }
        co_await NextFrame();
    }
    // The drain usually ends below zero, and Damage starts a new count only at exactly zero.
    currentRage = 0.0f;
}

void Unit_VikingRaiders::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    PlayPerkAnimation(false);
}

void Unit_VikingRaiders::TriggerPerkEvent() {
    for (const auto& enemy : Within(stompRadius, Limit::Excluded, Enemies()))
        Throw(*enemy, -enemy->GetNode().Forward());
    PlayPerkAudio();
    Replay(*stompFX);
    EmitHere(FXTypes::Shout);
}
