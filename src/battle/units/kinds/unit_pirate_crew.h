#pragma once

#include "battle/units/unit.h"

// Some of its attacks are thrashes, which strike every enemy around it.
class Unit_PirateCrew final : public Unit {
public:
    using Unit::Unit;

    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    const float chanceToThrash = kind.special["chanceToThrash"].As<float>();
    const float thrashRadius = kind.special["thrashRadius"].As<float>();

    Ref<Node> thrashFX;
};
