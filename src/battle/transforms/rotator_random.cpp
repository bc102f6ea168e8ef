/*
 * Picks one turning vector at creation, each component within its own range, and applies it every
 * frame. With a delay set, enabling also starts a routine that draws a new speed and turns the
 * node at random, then waits and repeats until the node is disabled.
 */
#include "battle/transforms/rotator_random.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/random.h"

void RotatorRandom::OnCreate() {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = Random::Range(minVector[axis], maxVector[axis]);
}

void RotatorRandom::OnEnable() {
    if (randomOffset) TurnAtRandom();
    // With a delay of 0 the speed stays as it was set, and minSpeed and maxSpeed go unused.
    if (randomRotationDelay > 0.0f) StartRoutine(KeepJumping());
}

void RotatorRandom::OnFrame() { Turn(GetNode(), vector * speed * Time::Delta(), space); }

void RotatorRandom::TurnAtRandom() {
    const Vec3 direction = World::Current().Generator().OnUnitSphere();
    Turn(GetNode(), direction * static_cast<float>(Random::Range(0, 360)));
}

Routine RotatorRandom::KeepJumping() {
    for (;;) {
        speed = Random::Range(minSpeed, maxSpeed);
        TurnAtRandom();
        if (pfxTarget) pfxTarget->Play();
        co_await Seconds(randomRotationDelay);
    }
}
