/*
 * Rolls at each attack between a plain shot and a fan of extraProjectileCount + 1 shells.
 */
#include "battle/units/kinds/unit_tank.h"

#include "engine/audio/audio.h"

void Unit_Tank::Attack() {
    if (RollForPerk(chanceToUsePerk, Limit::Included)) {
        UseSpecial();
    } else {
        Animal_Ranged::Attack();
    }
    Audio::Play("SFX_RangedRocket");
}

void Unit_Tank::UseSpecial() {
    Animal_Ranged::UseSpecial();
    if (!targetAnimal) return;
    PlayPerkAudio();

    const Vec3 ahead = Normalized(targetAnimal->Position() - Position());
    for (int shell = 0; shell <= extraProjectileCount; ++shell) {
        // The integer halving pairs the shells on both sides: with the defaults, 0, 1 and 2 go to
        // 0, -15 and 15 degrees.
        const int degrees = extraProjectileSpreadDegrees * ((shell + 1) / 2) * (shell % 2 == 0 ? 1 : -1);
        Launch(Muzzle() + FromYaw(static_cast<float>(degrees)) * ahead, std::nullopt);
    }
}
