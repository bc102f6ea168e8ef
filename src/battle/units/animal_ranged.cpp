/*
 * Turns a unit's attack into a shot from the shared projectile pool. Attack calls ShootAtTarget,
 * which chooses the aim and tint, and Launch then fetches a projectile, sets it up and shows it.
 * Without a target or a pooled projectile the result is empty, so currentProjectile can be empty
 * after an attack.
 */
#include "battle/units/animal_ranged.h"

#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "engine/audio/audio.h"

namespace {

constexpr Color enemyTint{1.0f, 0.0f, 0.0f, 1.0f};
// Even a boss's shots have to come down on the smallest body.
constexpr float highestMuzzle = 1.8f;

}  // namespace

void Animal_Ranged::OnCreate() {
    Unit::OnCreate();
    // Launch and Muzzle use the shot without testing it, so a kind that lacks one is stopped here.
    if (!kind.shot) throw DataError(fmt::format("units/{}.json: shot: missing", kind.animal));
}

void Animal_Ranged::Attack() {
    Audio::Play(kind.sounds.attackAudio.empty() ? std::string_view("SFX_Ranged") : kind.sounds.attackAudio);
    currentProjectile = ShootAtTarget();
}

Ref<Projectile> Animal_Ranged::ShootAtTarget(std::function<void(bool)> onHit) {
    if (!targetAnimal) return nullptr;
    return Launch(targetAnimal->Position(), IsPlayer() ? kind.fxColor : enemyTint, std::move(onHit));
}

Ref<Projectile> Animal_Ranged::Launch(Vec3 aim, std::optional<Color> tint, std::function<void(bool)> onHit) {
    const Ref<Projectile> projectile = ProjectilePool::Instance()->GetProjectileFromPool(kind.shot->projectileType);
    if (!projectile) return nullptr;
    projectile->Initialise(kind.shot->projectileSpeed, aim, *this, damage, Muzzle(), tint, std::move(onHit));
    // Comes last: this marks the shot as taken in the pool, and by now it has its speed and aim.
    projectile->GetNode().SetActive(true);
    return projectile;
}

Vec3 Animal_Ranged::Muzzle() const {
    const Vec3 muzzle = GetNode().ToWorld(kind.shot->muzzle);
    // Only the height is capped: a muzzle at 2.5 comes down to 1.8, and one at 1.2 stays.
    return {muzzle.x, std::min(muzzle.y, highestMuzzle), muzzle.z};
}
