#pragma once

#include "battle/units/kinds/pulsing_unit.h"
#include "battle/units/stun_levels.h"

// Every few seconds its groan stuns the enemies around it.
class Unit_Zombie final : public PulsingUnit {
public:
    explicit Unit_Zombie(const UnitKind& kind) : PulsingUnit(kind, "honkTime") {}

private:
    void TriggerPerkEvent() override;

    const float honkRadius = kind.special["honkRadius"].As<float>();
    const StunLevels honkStunLevel = kind.special["honkStunLevel"].As<StunLevels>();
};
