/*
 * Swings the node by a sine around the rotation it has a frame after being enabled, and leaves it
 * alone until then.
 */
#include "battle/transforms/rotate_back_and_forth.h"

#include "engine/scene/random.h"

void RotateBackAndForth::OnEnable() {
    // Cleared on every enabling, so that OnFrame doesn't write the old base angle over a new one
    // during the wait.
    readyToSwivel = false;
    StartRoutine(GetReady());
}

// Whoever showed the node gets a frame to turn it first.
Routine RotateBackAndForth::GetReady() {
    co_await NextFrame();
    origEulerAngles = ToEuler(GetNode().LocalRotation());
    phase = Random::Range(0.0f, swivelAmount);
    readyToSwivel = true;
}

void RotateBackAndForth::OnFrame() {
    if (!readyToSwivel) return;
    GetNode().SetLocalRotation(FromEuler(origEulerAngles + Axis::up * (std::sin(phase) * swivelAmount)));
    phase += speed * Time::Delta();
}
