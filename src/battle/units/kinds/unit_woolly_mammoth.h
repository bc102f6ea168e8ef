/*
 * Hooks the stun into Die and UseSpecial, with its effect, strength and reach read from the kind's
 * special data at construction.
 */
#pragma once

#include "battle/units/stun_levels.h"
#include "battle/units/unit.h"

// Stuns every enemy near it when it falls.
class Unit_WoollyMammoth final : public Unit {
public:
    using Unit::Unit;

    void Die() override;
    void UseSpecial() override;

private:
    const FXTypes onDeathFX = kind.special["onDeathFX"].As<FXTypes>();
    const StunLevels stunLevel = kind.special["stunLevel"].As<StunLevels>();
    const float stunRange = kind.special["stunRange"].As<float>();
};
