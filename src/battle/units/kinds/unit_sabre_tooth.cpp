/*
 * Turns some incoming blows into a sideways leap. Damage rolls for it, UseSpecial sets the state
 * and picks the side, and UpdateSpecial moves the body each time it runs until the distance is
 * covered.
 */
#include "battle/units/kinds/unit_sabre_tooth.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"

void Unit_SabreTooth::OnCreate() {
    Unit::OnCreate();
    jumpFX = AddOwnEffect();
}

void Unit_SabreTooth::OnEnable() { jumpFX->SetActive(false); }

void Unit_SabreTooth::OnDisable() {
    Unit::OnDisable();
    DesignContainer().SetLocalPosition({});
    if (animalAnimator) SetCharging(false);
}

void Unit_SabreTooth::Damage(float amount, Ref<Unit> aggressor, UnitTypes) {
    if (Dead() || IsUsingSpecial()) return;
    if (RollForPerk(chanceToRetreat, Limit::Included)) return UseSpecial();
    Unit::Damage(amount, aggressor, UnitTypes::Meelee);
}

void Unit_SabreTooth::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    SetCurrentState(AnimalStates::UsingSpecial);
    currentDistance = 0.0f;
    // Flipped before the move, so the first leap, starting from false, goes left.
    dodgingLeft = !dodgingLeft;
    Replay(*jumpFX);
    SetCharging(true);
    PlayPerkAudio();
}

void Unit_SabreTooth::UpdateSpecial() {
    // A distance of 4 over 0.5 seconds gives a base speed of 8, which the curve scales by the
    // share of the way covered.
    const float speed = retreatDistance / timeForRetreat * retreatCurve.Evaluate(currentDistance / retreatDistance);
    const float step = speed * Time::Delta();
    const float before = std::exchange(currentDistance, currentDistance + std::abs(step));
    // It cannot be hurt in mid-leap, so a leap that gets nowhere has to end too.
    const bool advanced = currentDistance > before;
    if (advanced && agent->IsEnabled()) agent->MoveBy(Axis::right * (dodgingLeft ? -step : step));
    if (advanced && currentDistance <= retreatDistance) return;
    SetCharging(false);
    SetCurrentState(AnimalStates::Moving);
}
