#pragma once

#include "battle/units/animal_ranged.h"

// Hunts the enemy with the least health, wherever it is, and puts a marker on it.
class Unit_ArmoredVehicle final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void Move() override;
    Ref<Unit> FindTarget() override;
    void StartAttack() override;

    void PickAgain();
    void HideMarker();

    const float targetUpdateFrequency =
        kind.special["targetUpdateFrequency"].As<float>();  // Seconds, counted only in its turns to decide.

    Ref<Node> attackFX;
    Ref<Node> marker;
    float targetUpdateTimer = 0.0f;
    bool isTargetingWeakestEnemy = false;
};

using Unit_BlackHawk = Unit_ArmoredVehicle;
