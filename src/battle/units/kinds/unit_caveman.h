#pragma once

#include "battle/units/unit.h"

// Opens the battle with a charge: winds up on the spot, runs at its target unharmed, and knocks it flying.
class Unit_Caveman final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;
    void UseSpecial() override;

private:
    enum class Stage { ChargeUp, Running };

    void OnCreate() override;
    void OnDisable() override;
    void UpdateSpecial() override;
    void GetTarget() override;

    void StartRunning();
    void UpdateRunning();
    void Aim();
    void Hit();
    void FinishHit();

    const float chargeRunSpeed = kind.special["chargeRunSpeed"].As<float>();
    const float chargeupLength = kind.special["chargeupLength"].As<float>();
    const float chargeDelayMin = kind.special.Get("chargeDelayMin", 0.1f);
    const float chargeDelayMax = kind.special.Get("chargeDelayMax", 0.2f);
    const float chargeFinalAttackRangeModifier = kind.special.Get("chargeFinalAttackRangeModifier", 1.2f);
    const float timeBetweenTargetUpdates = kind.special.Get("timeBetweenTargetUpdates", 0.5f);

    Ref<Node> rushFx;
    Stage currentSpecialState = Stage::ChargeUp;  // Stays Running for the rest of the battle.
    float chargeupTimer = 0.0f;
    float timeSinceLastUpdate = 0.0f;
};
