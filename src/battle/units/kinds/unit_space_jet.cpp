/*
 * Activate sets the special repeating if the perk can be used, and each run replays the siren
 * before it looks for an enemy to taunt.
 */
#include "battle/units/kinds/unit_space_jet.h"

void Unit_SpaceJet::OnCreate() {
    Animal_Ranged::OnCreate();
    sirenPFX = AddOwnEffect("effect", PfxPivots::Ability);
}

void Unit_SpaceJet::Activate() {
    Animal_Ranged::Activate();
    sirenPFX->SetActive(false);
    if (CanUsePerk()) StartUseSpecialRepeating(perkRepeatTime);
}

void Unit_SpaceJet::Deactivate() {
    Animal_Ranged::Deactivate();
    sirenPFX->SetActive(false);
}

void Unit_SpaceJet::UseSpecial() {
    Animal_Ranged::UseSpecial();
    Replay(*sirenPFX);
    const Units near = Within(perkRadius, Limit::Excluded, Enemies());
    // With nobody strictly inside the radius, the siren still plays.
    if (near.empty()) return;
    near.front()->SetTargetAnimal(this);
    near.front()->PlayTauntPFX();
    PlayPerkAudio();
}
