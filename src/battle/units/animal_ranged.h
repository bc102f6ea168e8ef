#pragma once

#include <functional>

#include "battle/units/unit.h"

class Projectile;

// A body that shoots: where another strikes its target, this one launches a pooled projectile at it.
class Animal_Ranged : public Unit {
public:
    using Unit::Unit;

protected:
    void OnCreate() override;
    void Attack() override;

    // Aimed at the target and tinted for the side. Empty without a target.
    Ref<Projectile> ShootAtTarget(std::function<void(bool killed)> onHit = nullptr);
    Ref<Projectile> Launch(Vec3 aim, std::optional<Color> tint, std::function<void(bool killed)> onHit = nullptr);
    Vec3 Muzzle() const;

    Ref<Projectile> currentProjectile;  // Of the last Attack.
};
