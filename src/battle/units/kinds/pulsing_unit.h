#pragma once

#include "battle/units/unit.h"

// Plays its special animation every few seconds while it fights on. What the pulse does is up to the kind.
class PulsingUnit : public Unit {
public:
    void Activate() override;
    void UseSpecial() override;

protected:
    // The key names the interval among the kind's special values.
    PulsingUnit(const UnitKind& kind, std::string_view intervalKey)
        : Unit(kind), interval(kind.special[intervalKey].As<float>()) {}

    void OnCreate() override;

    Ref<Node> pulseFX;

private:
    Routine PulseRoutine();

    const float interval;
    float timer = 0.0f;  // Carries over from one battle to the next.
    RoutineHandle timerRoutine;
};
