#pragma once

#include "battle/projectiles/projectile_type.h"
#include "battle/units/legacy/legacy_animal.h"

class Projectile;

// An older shooter. It is heard as it takes aim, its shots are not tinted, and all that hits it counts as a melee blow.
class LegacyAnimal_Ranged final : public LegacyAnimal {
public:
    using LegacyAnimal::LegacyAnimal;

    ProjectileType projectileType{};
    float projectileSpeed = 0.0f;
    Ref<Node> projectilePivot;

    void Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) override;

private:
    void StartAttack() override;
    void Attack() override;

    Ref<Projectile> currentProjectile;
};
