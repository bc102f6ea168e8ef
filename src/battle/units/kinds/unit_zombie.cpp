/*
 * Stuns enemies strictly inside honkRadius, then replays the pulse and its sound.
 */
#include "battle/units/kinds/unit_zombie.h"

void Unit_Zombie::TriggerPerkEvent() {
    for (const auto& enemy : Within(honkRadius, Limit::Excluded, Enemies())) enemy->Stun(StunSeconds(honkStunLevel));
    Replay(*pulseFX);
    PlayPerkAudio();
}
