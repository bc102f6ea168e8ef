/*
 * Each pulse buffs the friends strictly inside barkRadius; Friends may include the king, hence the
 * check against this.
 */
#include "battle/units/kinds/unit_king_leonidas.h"

void Unit_KingLeonidas::TriggerPerkEvent() {
    for (const auto& ally : Within(barkRadius, Limit::Excluded, Friends())) {
        if (ally != this) ally->SetBuff(barkEffect, barkEffectMultiplier, barkEffectLength);
    }
    Replay(*pulseFX);
    PlayPerkAudio();
    EmitHere(FXTypes::Shout);
}
