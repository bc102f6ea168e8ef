#pragma once

#include "engine/base/curve.h"

// A curve that is played once over time, such as the sheen on a newly placed unit.
struct SavedAnimCurve {
    float Evaluate(float time) const { return curve.Evaluate(time); }
    bool IsTimePastEnd(float time) const { return curve.EndTime() < time; }

    Curve curve;
};
