/*
 * Turns a node by Euler degrees each frame, with the order of multiplication choosing the axes:
 * world turns go on the left, own turns on the right.
 */
#include "battle/transforms/rotator.h"

#include "engine/scene/random.h"

void Turn(Node& node, Vec3 degrees, RotationSpace space) {
    if (space == RotationSpace::World) return node.SetRotation(FromEuler(degrees) * node.Rotation());
    // Normalised because rounding errors would build up over many frames.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * FromEuler(degrees)));
}

void Rotator::OnFirstFrame() {
    if (randomOffset) Turn(GetNode(), vector * static_cast<float>(Random::Range(0, 360)));
}

void Rotator::OnFrame() { Turn(GetNode(), vector * speed * Time::Delta(), space); }
