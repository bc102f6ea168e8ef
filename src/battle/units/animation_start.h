#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Animator;

// Starts a decorative animation at a random point and speed whenever it is shown, so that copies do not move as one.
class AnimationStart final : public Component {
public:
    struct AnimFloat {
        std::string name;
        float minValue = 0.0f;
        float maxValue = 0.0f;
    };

    AnimationStart(Ref<Animator> targetAnimator, std::string defaultAnimName)
        : targetAnimator(targetAnimator), defaultAnimName(std::move(defaultAnimName)) {}

    Ref<Animator> targetAnimator;
    std::string defaultAnimName;
    float minNormStart = 0.0f;
    float maxNormStart = 0.5f;
    float minSpeed = 1.0f;
    float maxSpeed = 1.0f;
    std::vector<std::string> startBools;
    std::vector<AnimFloat> startFloats;

private:
    void OnEnable() override;
};
