/*
 * Runs a group charge ahead of the ordinary ranged fighting. Activate resets the charge, starts
 * ChargeRoutine and, after a random delay, asks the container for the group's special. UseSpecial
 * begins the wind-up, and the routine then moves the stage on to Running and back to NotCharging,
 * one step a frame. While running, Hit throws the enemies in reach, and a list shared by the group
 * limits each of them to one dose of damage.
 */
#include "battle/units/kinds/unit_musketeer.h"

#include "army/groups/unit_prefab_container.h"
#include "battle/units/unit_fx_controller.h"
#include "engine/base/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace {

constexpr float damageDelay = 0.2f;

}  // namespace

void Unit_Musketeer::OnCreate() {
    Animal_Ranged::OnCreate();
    rushFx = AddOwnEffect();
}

Unit::Units& Unit_Musketeer::AnimalsHitSoFar() {
    return PrefabContainer()->GetAnimalScript().As<Unit_Musketeer>()->hitByGroup;
}

void Unit_Musketeer::Activate() {
    Animal_Ranged::Activate();
    // This empties the list of the whole group, not just this body's.
    AnimalsHitSoFar().clear();
    specialTimer = 0.0f;
    currentSpecialState = Stage::NotCharging;
    // A routine left from before would advance the same timer as the new one, and the charge would
    // pass at double speed.
    chargeRoutine.Stop();
    if (!CanUsePerk()) return;

    chargeRoutine = StartRoutine(ChargeRoutine());
    After(Random::Range(chargeDelayMin, chargeDelayMax), [this] {
        if (IsActive()) PrefabContainer()->UseGroupSpecial();
    });
}

void Unit_Musketeer::UseSpecial() {
    if (IsBoss()) return;
    Animal_Ranged::UseSpecial();
    SetCurrentState(AnimalStates::UsingSpecial);
    agent->drivesPosition = false;
    currentSpecialState = Stage::ChargingUp;
    SetCharging(true);
    rushFx->SetActive(true);
}

Routine Unit_Musketeer::ChargeRoutine() {
    while (IsActive()) {
        if (currentSpecialState == Stage::Running) {
            UpdateRunning();
        } else if (currentSpecialState == Stage::ChargingUp) {
            UpdateCharge();
        }
        co_await NextFrame();
    }
    rushFx->SetActive(false);
}

void Unit_Musketeer::UpdateCharge() {
    specialTimer += Time::Delta();
    if (specialTimer >= chargeupLength) StartRunning();
}

void Unit_Musketeer::StartRunning() {
    currentSpecialState = Stage::Running;
    // One timer serves both the wind-up and the run, so it has to start again between them.
    specialTimer = 0.0f;
    PlayWalkingPFX();
    agent->drivesPosition = agent->drivesRotation = true;
    agent->speed = chargeRunSpeed;
    SetCharging(false);
    PlayPerkAudio();
}

void Unit_Musketeer::UpdateRunning() {
    // In a large army this body may not have had a turn to decide yet.
    UpdateTargetPosition();
    TrySetDestination(targetPosition);

    specialTimer += Time::Delta();
    if (specialTimer < runningLength) {
        for (const auto& enemy : Within(knockBackDistance, Limit::Included, Enemies())) Hit(*enemy);
        return;
    }
    fxController->ToggleFX(AnimalPFX::Walk, false);
    SetCurrentState(AnimalStates::Moving);
    currentSpecialState = Stage::NotCharging;
    rushFx->SetActive(false);
}

void Unit_Musketeer::Hit(Unit& enemy) {
    // An enemy stays in reach for many frames; without this it would be thrown anew in each one.
    if (enemy.IsGettingKnockedBack()) return;
    PlayAttackPFX();
    Throw(enemy, Normalized(enemy.Position() - Position()));
    // Checked after the throw: an enemy that has landed can be knocked over again, but is not hurt
    // again.
    if (Includes(AnimalsHitSoFar(), &enemy)) return;
    AnimalsHitSoFar().emplace_back(enemy);
    enemy.DelayDamage(GetModifiedAttackDamage(), this, UnitTypes::Meelee, damageDelay);
}

void Unit_Musketeer::GetTarget() {
    if (!PickTargetOrEndBattle() || currentSpecialState == Stage::ChargingUp) return;
    if (IsTargetOutOfReach()) SetCurrentState(AnimalStates::Moving);
}
