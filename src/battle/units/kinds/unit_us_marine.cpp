/*
 * Adds a blast to the marine's death when the perk can be used.
 */
#include "battle/units/kinds/unit_us_marine.h"

#include "battle/effects/fx_master.h"
#include "engine/audio/audio.h"

void Unit_USMarine::Die() {
    // A second call must not set off another blast.
    if (Dead()) return;
    Animal_Ranged::Die();
    if (!CanUsePerk()) return;
    UseSpecial();
    PlayPerkAudio();
}

void Unit_USMarine::UseSpecial() {
    Animal_Ranged::UseSpecial();
    PlayPerkAudio();
    FXMaster::EmitFX(FXTypes::BarrelBurstMedium, Position());
    Audio::Stop("SFX_FriendlyDeath");
    // The burst is still shown without friends, but it hurts nobody.
    if (Friends().empty()) return;
    for (const auto& enemy : Within(explosionRange, Limit::Included, Enemies())) enemy->Damage(damage, this);
}
