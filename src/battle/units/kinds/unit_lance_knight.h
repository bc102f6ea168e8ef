#pragma once

#include "battle/units/unit.h"

// Attacks whichever way it faces, and its horse kicks an enemy behind it at the same time.
class Unit_LanceKnight final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;

private:
    void OnCreate() override;
    void StartAttack() override;
    void TriggerPerkEvent() override;

    Ref<Node> horseKickFX;
    Ref<Unit> opposingAnimal;  // Whom the coming kick is meant for.
};
