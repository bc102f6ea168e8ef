/*
 * On each enabling, plays the clip from a random start at a random speed, then sets the listed
 * animator parameters.
 */
#include "battle/units/animation_start.h"

#include "engine/animation/animator.h"
#include "engine/scene/random.h"

void AnimationStart::OnEnable() {
    targetAnimator->Play(defaultAnimName, 0, Random::Range(minNormStart, maxNormStart));
    // Both bounds are 1 by default, so the speed only varies once they are set apart.
    targetAnimator->speed = Random::Range(minSpeed, maxSpeed);
    for (const std::string& name : startBools) targetAnimator->SetBool(name, true);
    for (const AnimFloat& value : startFloats)
        targetAnimator->SetFloat(value.name, Random::Range(value.minValue, value.maxValue));
}
