/*
 * Shows a muzzle flash for a set time with each attack, and spends the perk on a toxic cloud when
 * the unit dies.
 */
#include "battle/units/kinds/unit_caveman_archer.h"

#include "battle/projectiles/toxic_cloud.h"

void Unit_CavemanArcher::OnCreate() {
    Animal_Ranged::OnCreate();
    muzzleFlashFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_CavemanArcher::Activate() {
    Animal_Ranged::Activate();
    muzzleTimer.Stop();
    muzzleFlashFX->SetActive(false);
}

void Unit_CavemanArcher::StartAttack() {
    Animal_Ranged::StartAttack();
    Replay(*muzzleFlashFX);
    // A timer left from the previous attack would put out the new flash too early.
    muzzleTimer.Stop();
    muzzleTimer = After(timeMuzzleFxActive, [this] { muzzleFlashFX->SetActive(false); });
}

void Unit_CavemanArcher::Die() {
    // Tested before the base Die, so that a second call on a dead unit leaves no second cloud.
    if (!Dead() && CanUsePerk()) UseSpecial();
    Animal_Ranged::Die();
}

void Unit_CavemanArcher::UseSpecial() {
    Animal_Ranged::UseSpecial();
    // Ranks count from 1 and the table from 0: rank 3 reads entry 2.
    ToxicCloud::Create(Position())
        .Initialise(toxicCloudDPS.at(Rank() - 1), toxicCloudLifespan, toxicCloudRange, toxicCloudFX, IsPlayer());
    PlayPerkAudio();
}
