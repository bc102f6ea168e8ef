/*
 * Drives a unit through its states and moves it over the navigation mesh. Act runs on the fixed
 * step: it makes sure of a target, runs down effects and timers, and hands over to the current
 * state. ActCycled does the path planning, and OnUpdate the turning and animation of each frame.
 * Changes of state go through SetCurrentState, whose leave and enter steps keep the agent,
 * animator and effects matched to the state.
 */
#include "battle/units/unit.h"
#include "battle/units/unit_fx_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/random.h"

namespace {

// The target walks too, so a body plans only part of the way to it at a time.
constexpr float steeringLeg = 0.75f;
constexpr float steeringSearchRadius = 2.2f;
constexpr float wanderRadius = 6.0f;
constexpr float obstacleSwapSeconds = 0.1f;

}  // namespace

void Unit::OnUpdate() {
    if (!active) return;
    UpdateAnimatorSpeed();
    // In Moving the agent turns the body itself; an attacker has to be turned by hand.
    if (currentState == AnimalStates::Attacking) LookUpdate();
}

void Unit::OnFixedUpdate() {
    if (active) Act();
}

void Unit::Act() {
    CheckForTarget();
    UpdateKnockbackImmunity();
    UpdateStunImmunity();
    statModifier.UpdateStatModifiers();
    UpdatePoison();
    // Tested after the poison, so that a body that is dead by now neither moves nor attacks in
    // this step.
    if (dead) return;
    UpdateAverageVelocity();
    // Runs down in every state, so the wait for the next attack also passes while the body walks
    // or is stunned.
    if (attackTimer > 0.0f) attackTimer -= Time::Delta();

    switch (currentState) {
        case AnimalStates::Moving: return CheckAttackRange();
        case AnimalStates::Attacking: return AttackUpdate();
        case AnimalStates::UsingSpecial: return UpdateSpecial();
        case AnimalStates::GettingKnockedBack: return UpdateKnockBack();
        case AnimalStates::Stunned: return UpdateStun();
        case AnimalStates::Idle: return;
    }
}

void Unit::ActCycled() {
    if (currentState == AnimalStates::Moving) CheckIfAnyEnemyIsInRange();
    // Comes after the possible change of target and before Move, which steers by targetPosition.
    UpdateTargetPosition();
    // An attacker's agent is normally stopped, and then Move only brings its speed up to date. A
    // boss is left out because it stands as an obstacle with its agent off.
    if (currentState == AnimalStates::Moving || (currentState == AnimalStates::Attacking && !IsBoss())) Move();
}

void Unit::CheckAttackRange() {
    if (targetAnimal && targetAnimal->Targetable() && !IsTargetOutOfReach()) SetCurrentState(AnimalStates::Attacking);
}

void Unit::SetCurrentState(AnimalStates state) {
    // Asking for the current state again does nothing, so the steps below do not restart effects
    // or a boss's swap.
    if (state == currentState) return;
    LeaveState();
    currentState = state;
    EnterState();
}

void Unit::LeaveState() {
    switch (currentState) {
        case AnimalStates::Moving:
            animalAnimator->SetBool("Walking", false);
            fxController->ToggleFX(AnimalPFX::Walk, false);
            agent->drivesRotation = false;
            break;
        case AnimalStates::Attacking: PauseNavMeshAgent(false); break;
        case AnimalStates::UsingSpecial:
            if (!kind.movesDuringSpecial) PauseNavMeshAgent(false);
            break;
        case AnimalStates::GettingKnockedBack:
            // A knockback with a height curve may be cut short in mid-air, so the body is put back
            // at the height it started from.
            if (knockback.heightCurve) GetNode().SetPosition(Flat(Position()) + Axis::up * knockback.startHeight);
            knockbackImmunity = 0.0f;
            break;
        case AnimalStates::Stunned:
            stunImmunity = 0.0f;
            agent->drivesPosition = true;
            fxController->ToggleFX(AnimalPFX::Stunned, false);
            // The agent did not drive the body during the stun and may hold another place. Warp
            // brings it to the body, so that it does not pull the body back.
            agent->Warp(Position());
            break;
        case AnimalStates::Idle: break;
    }
}

void Unit::EnterState() {
    switch (currentState) {
        case AnimalStates::Moving:
            PlayWalkingPFX();
            animalAnimator->SetBool("Walking", true);
            // The plain speed, even under a modifier: CheckForMovementModifiers takes this as its
            // sign to apply one at the next Move.
            agent->speed = moveSpeed;
            agent->drivesRotation = true;
            break;
        case AnimalStates::Attacking:
            // Has to come before the pause, which switches a boss's agent off.
            if (IsBoss()) TrySetDestination(Position());
            animalAnimator->SetBool("Walking", true);
            PauseNavMeshAgent(true);
            break;
        case AnimalStates::Stunned: agent->drivesPosition = false; break;
        default: break;
    }
}

void Unit::PauseNavMeshAgent(bool paused) {
    if (!IsBoss()) {
        agent->stopped = paused;
        return;
    }
    // Only the latest request may finish. If a boss is paused and released within 0.1 seconds, the
    // first swap never gets to switch the obstacle on.
    pauseNavMeshRoutine.Stop();
    if (IsActiveAndEnabled()) pauseNavMeshRoutine = StartRoutine(SwapAgentAndObstacle(paused));
}

// A boss that stands is an obstacle. It is never both at once, or it would push itself away.
Routine Unit::SwapAgentAndObstacle(bool toObstacle) {
    if (!active || dead) co_return;
    if (toObstacle) {
        agent->SetEnabled(false);
    } else {
        navMeshObstacle->SetEnabled(false);
    }
    // For this time the boss is neither agent nor obstacle.
    co_await Seconds(obstacleSwapSeconds);
    navMeshObstacle->SetEnabled(toObstacle);
    // active is read again because it may have changed during the wait.
    agent->SetEnabled(!toObstacle && active);
}

void Unit::Move() {
    CheckForMovementModifiers();
    if (!agent->IsOnSurface() || agent->stopped) return;
    // Keeps to the present leg until less than the body's radius of it is left.
    if (agent->GetPathState() == NavAgent::PathState::Following && agent->RemainingDistance() >= animalRadius) return;

    TryResetPath();
    // From x = 0 with the target at 8 the leg aims at 6; from 6 the next would aim at 7.5. If
    // nothing walkable lies near that point, the body has no path until a later call finds one.
    const Vec3 steeringPoint = Lerp(Position(), targetPosition, steeringLeg);
    if (const auto point = Navigation::NearestWalkable(steeringPoint, steeringSearchRadius)) TrySetDestination(*point);
}

// The speed that the first modifier gives holds until none is left.
void Unit::CheckForMovementModifiers() {
    if (!statModifier.HasMovementBuff() && !statModifier.HasMovementDebuff()) {
        agent->speed = moveSpeed;
    } else if (agent->speed == moveSpeed) {
        // A speed equal to moveSpeed means that no modifier has been applied yet.
        agent->speed = statModifier.Modified(ModifiableAnimalStats::MoveSpeed, moveSpeed);
    }
}

void Unit::TryResetPath() {
    if (!agent->stopped) agent->ResetPath();
}

void Unit::TrySetDestination(Vec3 position) {
    if (!agent->stopped) agent->SetDestination(position);
}

// The point may lie above or below the ground, so it is brought to the nearest walkable place, or
// to the body's own position if there is none.
Vec3 Unit::GetRandomPositionOnNavMesh() const {
    const Vec3 point = Position() + Random::InsideUnitSphere() * wanderRadius;
    return Navigation::NearestWalkable(point, wanderRadius).value_or(Position());
}

void Unit::LookUpdate() {
    if (!targetAnimal) return;
    Node& node = GetNode();
    const Vec3 offset = Flat(targetAnimal->Position() - Position());
    const float angle = AngleBetween(node.Forward(), offset);
    // Set even when no turn follows. Without a target it keeps its last value.
    facingTarget = angle <= kind.attackAngle;

    constexpr float closeEnough = 0.5f;
    if (agent->drivesRotation || angle < closeEnough) return;
    // In degrees: a speed of 180 over a frame of 0.02 seconds allows 3.6.
    const float turn = (facingTarget ? kind.inAngleLookSpeed : kind.lookSpeed) * Time::Delta();
    node.SetRotation(RotateTowards(node.Rotation(), FromYaw(YawOf(offset)), turn));
}

void Unit::UpdateAverageVelocity() {
    // Measured against the unmodified speed, so a body slowed from 4 to 2 gives 0.5. The index
    // wraps round, and the newest sample replaces the oldest.
    moveSpeedSamples.at(moveSpeedSampleIndex) = Length(agent->Velocity()) / moveSpeed;
    moveSpeedSampleIndex = (moveSpeedSampleIndex + 1) % Count(moveSpeedSamples);
    averageSpeed = 0.0f;
    for (const float sample : moveSpeedSamples) averageSpeed += sample;
    averageSpeed /= static_cast<float>(Count(moveSpeedSamples));
}

void Unit::UpdateAnimatorSpeed() { animalAnimator->SetFloat("Speed", averageSpeed); }
