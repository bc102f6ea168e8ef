/*
 * Splits a shot in two: StartAttack gives the sound and animation, and Attack launches a pooled
 * projectile at where the target is by then.
 */
#include "battle/units/legacy/legacy_animal_ranged.h"

#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

void LegacyAnimal_Ranged::Damage(float amount, Ref<Unit> aggressor, UnitTypes /*damageType*/) {
    Unit::Damage(amount, aggressor, UnitTypes::Meelee);
}

void LegacyAnimal_Ranged::StartAttack() {
    Audio::Play("SFX_Ranged");
    animalAnimator->SetTrigger("Attack");
}

void LegacyAnimal_Ranged::Attack() {
    if (!targetAnimal) return;
    currentProjectile = ProjectilePool::Instance()->GetProjectileFromPool(projectileType);
    // The shot is dropped if the pool hands out nothing.
    if (!currentProjectile) return;
    currentProjectile->Initialise(projectileSpeed, targetAnimal->Position(), *this, damage,
                                  projectilePivot->Position());
    // Shown last, once Initialise has given it its start and target.
    currentProjectile->GetNode().SetActive(true);
}
