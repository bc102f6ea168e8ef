#pragma once

#include <vector>

// A value over time: cubic Hermite segments between keys, held flat before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;  // Zero everywhere.
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    std::vector<Key> keys;
};
