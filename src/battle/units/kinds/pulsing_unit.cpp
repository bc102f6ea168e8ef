/*
 * Adds up frame time in a routine while the unit is active, and calls UseSpecial whenever the
 * total reaches the interval.
 */
#include "battle/units/kinds/pulsing_unit.h"

#include "engine/scene/time.h"

void PulsingUnit::OnCreate() {
    Unit::OnCreate();
    pulseFX = AddOwnEffect();
}

void PulsingUnit::Activate() {
    Unit::Activate();
    // Stopped first, so that a second activation can't leave two routines adding to the same
    // timer.
    timerRoutine.Stop();
    if (CanUsePerk()) timerRoutine = StartRoutine(PulseRoutine());
}

Routine PulsingUnit::PulseRoutine() {
    while (IsActive()) {
        timer += Time::Delta();
        if (timer >= interval) {
            UseSpecial();
            timer = 0.0f;
        }
        co_await NextFrame();
    }
}

void PulsingUnit::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    PlayPerkAnimation(false);
}
