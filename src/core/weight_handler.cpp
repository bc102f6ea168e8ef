/*
 * Builds the knock-back table from a JSON file and answers lookups from it. The file has one
 * object per victim class, keyed by the enumerator's name, so renaming a weight class also changes
 * the key that is read. Distance depends on both units, time and curve on the victim alone.
 */
#include "core/weight_handler.h"

#include "engine/base/data.h"

WeightHandler WeightHandler::Load(std::string_view path) {
    const Data file = Data::Load(fmt::format("{}.json", path));
    WeightHandler handler;
    for (const UnitWeights victim : EnumValues<UnitWeights>()) {
        const Data row = file[EnumName(victim)];
        WeightInfo& info = handler.weightInfos.at(ToInt(victim));
        info.knockbackDistance = row["distance"].As<float>();
        info.knockbackTime = row["time"].As<float>();
        info.knockbackCurve = row["speed"].As<Curve>();
        for (const UnitWeights attacker : EnumValues<UnitWeights>()) {
            // Stored in the victim's entry and indexed by the attacker.
            info.multiplierFromOtherWeights.at(ToInt(attacker)) = row["hitBy"][EnumName(attacker)].As<float>();
        }
    }
    return handler;
}

// A victim distance of 2 and a multiplier of 1.5 for this attacker give 3.
float WeightHandler::GetKnockbackDistance(UnitWeights attacker, UnitWeights victim) const {
    const WeightInfo& info = weightInfos.at(ToInt(victim));
    return info.knockbackDistance * info.multiplierFromOtherWeights.at(ToInt(attacker));
}

float WeightHandler::GetKnockbackTime(UnitWeights victim) const { return weightInfos.at(ToInt(victim)).knockbackTime; }

float WeightHandler::EvaluateCurve(float deltaLerp, UnitWeights weightClass) const {
    return weightInfos.at(ToInt(weightClass)).knockbackCurve.Evaluate(deltaLerp);
}
