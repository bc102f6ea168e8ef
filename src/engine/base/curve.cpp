/*
 * Builds curves from keys sorted by time, and evaluates them by finding the two keys around a
 * moment and blending their values and slopes.
 */
#include "engine/base/curve.h"

#include <algorithm>

// Stable, so two keys at the same time keep their given order and form a step.
Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) { std::ranges::stable_sort(keys, {}, &Key::time); }

Curve Curve::Constant(float value) { return Curve({Key{0.0f, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay zero, which flattens both ends.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // The first key later than the time, so the span below is never zero, even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    // Slopes are per unit of time, hence the factor span. From 0 to 10 with flat ends, t = 0.25
    // gives 0.15625 * 10 = 1.5625.
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outSlope +
           (3 * t2 - 2 * t3) * next->value + (t3 - t2) * span * next->inSlope;
}
