#pragma once

#include "battle/transforms/rotator.h"

class ParticleEmitter;

// Tumbles its node about a random axis. Given a delay, it also jumps to a new angle and speed that often.
class RotatorRandom final : public Component {
public:
    Vec3 minVector;
    Vec3 maxVector;
    float speed = 1.0f;
    float minSpeed = 1.0f;
    float maxSpeed = 1.0f;
    bool randomOffset = false;
    float randomRotationDelay = 0.0f;
    RotationSpace space = RotationSpace::Own;
    Ref<ParticleEmitter> pfxTarget;  // Played at every jump.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnFrame() override;

    void TurnAtRandom();
    Routine KeepJumping();

    Vec3 vector;
};
