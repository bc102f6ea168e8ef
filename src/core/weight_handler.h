#pragma once

#include <array>
#include <string_view>

#include "army/catalogue/unit_weights.h"
#include "engine/base/curve.h"

// How a unit of one weight class flies when it is knocked back.
struct WeightInfo {
    float knockbackDistance = 0.0f;
    float knockbackTime = 0.0f;
    Curve knockbackCurve;  // The factor on its speed, over the fraction of the throw that it has flown.
    std::array<float, EnumCount<UnitWeights>()> multiplierFromOtherWeights{};  // On the distance, by attacker.
};

// The knock-back table.
struct WeightHandler {
    static WeightHandler Load(std::string_view path);

    float GetKnockbackDistance(UnitWeights attacker, UnitWeights victim) const;
    float GetKnockbackTime(UnitWeights victim) const;
    float EvaluateCurve(float deltaLerp, UnitWeights weightClass) const;

    std::array<WeightInfo, EnumCount<UnitWeights>()> weightInfos;
};
