#pragma once

#include "engine/base/curve.h"

class Data;

// The tuning of a battle's flow, from data/battle.json.
struct BattleSettings {
    static BattleSettings Read(const Data& data);

    // In percentage points of the enemy's damage.
    float damageNerfForLosing = 0.0f;
    float damageNerfForMoving = 0.0f;
    float maximumDamageNerf = 0.0f;

    float eorDelay = 0.0f;  // Seconds from the last blow to the end-of-round panel.

    Curve bossSizeDecreaseCurve;
    float bossSizeDecreaseTime = 0.0f;
    float bossSizeDecreasePercentage = 0.0f;
    float bossDropHeight = 0.0f;
    float bossDropSpeed = 0.0f;
    Curve bossDropCurve;
};
