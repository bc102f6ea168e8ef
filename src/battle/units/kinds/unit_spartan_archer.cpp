/*
 * Adds a second attack to each one by way of UseSpecial, nutOffsetTime after the first.
 */
#include "battle/units/kinds/unit_spartan_archer.h"

void Unit_SpartanArcher::OnCreate() {
    Animal_Ranged::OnCreate();
    doubleShotFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_SpartanArcher::OnEnable() { doubleShotFX->SetActive(false); }

void Unit_SpartanArcher::Activate() {
    doubleShotFX->SetActive(false);
    Animal_Ranged::Activate();
}

void Unit_SpartanArcher::StartAttack() {
    Animal_Ranged::StartAttack();
    if (CanUsePerk()) UseSpecial();
}

void Unit_SpartanArcher::UseSpecial() {
    Animal_Ranged::UseSpecial();
    PlayPerkAudio();
    Replay(*doubleShotFX);
    After(nutOffsetTime, [this] {
        // Calls the base StartAttack, as this class's own would come back to UseSpecial and never
        // stop.
        if (IsActive()) Animal_Ranged::StartAttack();
    });
}
