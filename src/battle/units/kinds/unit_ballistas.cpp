/*
 * Adds an explosion to each shot once the base class has launched it, and a chance to stun when
 * the perk can be used.
 */
#include "battle/units/kinds/unit_ballistas.h"

#include "battle/projectiles/projectile.h"

void Unit_Ballistas::Attack() {
    // Has to come first, since it sets currentProjectile for the steps below.
    Animal_Ranged::Attack();
    if (currentProjectile) currentProjectile->InitialiseExploding(explosionRadius, explosionFX);
    if (CanUsePerk()) UseSpecial();
}

void Unit_Ballistas::UseSpecial() {
    if (IsBoss()) return;
    Animal_Ranged::UseSpecial();
    if (currentProjectile) currentProjectile->InitialiseStun(stunLevel, ModifiedChanceForPerk(chanceToStun));
}
