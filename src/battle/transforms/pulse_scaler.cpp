/*
 * Blends between the starting scale and scaleMult by the sine of a running phase.
 */
#include "battle/transforms/pulse_scaler.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

void PulseScaler::OnFirstFrame() { origScale = GetNode().LocalScale(); }

void PulseScaler::OnFrame() {
    progress += speed * Time::Delta();
    // Unclamped because the sine goes negative: from a scale of 1 with scaleMult 1.1, it runs
    // between 0.9 and 1.1.
    GetNode().SetLocalScale(LerpUnclamped(origScale, Vec3(scaleMult), std::sin(progress)));
}
