#pragma once

#include "battle/units/animal_ranged.h"

// Opens the battle with a bayonet charge: the whole group winds up, then runs at the enemy for a while, bowling over
// whoever it comes near and hurting each of them once. After that it shoots like any other.
class Unit_Musketeer final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void Activate() override;
    void UseSpecial() override;

private:
    enum class Stage { ChargingUp, Running, NotCharging };

    void OnCreate() override;
    void GetTarget() override;

    Routine ChargeRoutine();
    void UpdateCharge();
    void StartRunning();
    void UpdateRunning();
    void Hit(Unit& enemy);
    Units& AnimalsHitSoFar();

    const float chargeRunSpeed = kind.special["chargeRunSpeed"].As<float>();
    const float chargeupLength = kind.special["chargeupLength"].As<float>();
    const float runningLength = kind.special["runningLength"].As<float>();
    const float knockBackDistance =
        kind.special["knockBackDistance"].As<float>();  // How near an enemy must be to be hit.
    const float chargeDelayMin = kind.special.Get("chargeDelayMin", 0.0f);
    const float chargeDelayMax = kind.special.Get("chargeDelayMax", 0.3f);

    Ref<Node> rushFx;
    Stage currentSpecialState = Stage::NotCharging;
    float specialTimer = 0.0f;
    RoutineHandle chargeRoutine;
    Units hitByGroup;  // The group's first body keeps this for all of them.
};

using Unit_Platoon = Unit_Musketeer;
