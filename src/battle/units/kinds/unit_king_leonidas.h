#pragma once

#include "battle/units/kinds/pulsing_unit.h"

// Every few seconds his war cry buffs the friends around him, but never himself.
class Unit_KingLeonidas final : public PulsingUnit {
public:
    explicit Unit_KingLeonidas(const UnitKind& kind) : PulsingUnit(kind, "barkTime") {}

private:
    void TriggerPerkEvent() override;

    const float barkRadius = kind.special["barkRadius"].As<float>();
    const ModifiableAnimalStats barkEffect = kind.special["barkEffect"].As<ModifiableAnimalStats>();
    const float barkEffectMultiplier = kind.special["barkEffectMultiplier"].As<float>();
    const float barkEffectLength = kind.special["barkEffectLength"].As<float>();
};
