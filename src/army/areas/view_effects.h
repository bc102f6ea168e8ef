#pragma once

#include "engine/animation/pose.h"
#include "engine/scene/component.h"

class Camera;

// The richer colours and the darker corners that most scenery asks for. They last while this is enabled.
class GradeLayer final : public Component {
public:
    explicit GradeLayer(Ref<Camera> camera) : camera(camera) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> camera;
};

// Lets an animation blur a camera's picture: the x of its pose is how much.
class AnimatedBlur final : public Component, public Posable {
public:
    explicit AnimatedBlur(Ref<Camera> camera) : camera(camera) {}

    void SetPose(const Pose& pose) override;

private:
    Ref<Camera> camera;
};
