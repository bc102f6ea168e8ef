#pragma once

#include "engine/scene/component.h"

// A diagnostic for a developer to put in a scene: it fixes the random seed and logs two draws, nearly a minute apart.
// Two runs that log the same numbers drew alike in between.
class RandomManager final : public Component {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static int IntRandomsCalled();
    static int FloatRandomsCalled();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine LogLaterDraw();
};
