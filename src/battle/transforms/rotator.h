#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Whose axes a turn is about.
enum class RotationSpace { Own, World };

void Turn(Node& node, Vec3 degrees, RotationSpace space = RotationSpace::Own);

// Spins its node.
class Rotator final : public Component {
public:
    explicit Rotator(Vec3 vector, float speed = 1.0f) : vector(vector), speed(speed) {}

    Vec3 vector;  // Degrees a second at speed 1.
    float speed;
    bool randomOffset = false;
    RotationSpace space = RotationSpace::Own;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

using RotatorUtility = Rotator;
