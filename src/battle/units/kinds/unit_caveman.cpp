/*
 * Runs a charge in two stages, a timed wind-up and then a run at the target. Activate schedules
 * UseSpecial after a short random delay; UpdateSpecial counts the wind-up and then hands each
 * update to UpdateRunning, which aims afresh at intervals until the target is near enough for Hit.
 * FinishHit undoes the charge effects and returns the unit to Moving, and GetTarget can call it
 * too.
 */
#include "battle/units/kinds/unit_caveman.h"

#include "battle/units/unit_fx_controller.h"
#include "core/master_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

void Unit_Caveman::OnCreate() {
    Unit::OnCreate();
    rushFx = AddOwnEffect();
}

void Unit_Caveman::OnDisable() {
    Unit::OnDisable();
    if (!MasterManager::Quitting()) TogglePerkAudioLoop(false);
}

void Unit_Caveman::Activate() {
    Unit::Activate();
    // UseSpecial leaves this clock alone, so a new wind-up depends on its being zeroed here.
    chargeupTimer = 0.0f;
    if (!CanUsePerk()) return;
    After(Random::Range(chargeDelayMin, chargeDelayMax), [this] {
        if (IsActive()) UseSpecial();
    });
}

void Unit_Caveman::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    SetCurrentState(AnimalStates::UsingSpecial);
    currentSpecialState = Stage::ChargeUp;
    TryResetPath();  // It winds up on the spot.
    SetCharging(true);
    rushFx->SetActive(true);
    PlayPerkAudio();
}

void Unit_Caveman::UpdateSpecial() {
    if (currentSpecialState == Stage::Running) return UpdateRunning();
    chargeupTimer += Time::Delta();
    if (chargeupTimer >= chargeupLength) StartRunning();
}

void Unit_Caveman::StartRunning() {
    currentSpecialState = Stage::Running;
    PlayWalkingPFX();
    agent->drivesPosition = agent->drivesRotation = true;
    agent->speed = chargeRunSpeed;
    TogglePerkAudioLoop(true);
    CheckForTarget();
    // Its way was dropped for the wind-up. The re-aim keeps its own time, left over from the last run.
    UpdateTargetPosition();
    TrySetDestination(targetPosition);
}

void Unit_Caveman::UpdateRunning() {
    timeSinceLastUpdate += Time::Delta();
    if (timeSinceLastUpdate > timeBetweenTargetUpdates) Aim();
    // The blow lands from a little beyond the usual range: with a range of 2 and the default
    // modifier of 1.2, at 2.4 or nearer.
    if (targetAnimal && DistanceTo(*targetAnimal) <= targetAttackRange * chargeFinalAttackRangeModifier) Hit();
}

void Unit_Caveman::Aim() {
    CheckForTarget();
    CheckIfAnyEnemyIsInRange();
    // In a large army this body may not have had a turn to decide yet.
    UpdateTargetPosition();
    TrySetDestination(targetPosition);
    timeSinceLastUpdate = 0.0f;
}

void Unit_Caveman::Hit() {
    Attack();
    Throw(*targetAnimal, GetNode().Forward());
    FinishHit();
}

void Unit_Caveman::FinishHit() {
    fxController->ToggleFX(AnimalPFX::Walk, false);
    SetCharging(false);
    TogglePerkAudioLoop(false);
    SetCurrentState(AnimalStates::Moving);
    rushFx->SetActive(false);
}

void Unit_Caveman::GetTarget() {
    // During the wind-up a target may be picked, but the state stays as it is, so the charge is
    // not cut short.
    if (!PickTargetOrEndBattle() || currentSpecialState == Stage::ChargeUp) return;
    if (CurrentState() != AnimalStates::Moving && IsTargetOutOfReach()) FinishHit();
}
