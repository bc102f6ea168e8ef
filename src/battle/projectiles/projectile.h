#pragma once

#include <functional>
#include <optional>

#include "battle/projectiles/projectile_kind.h"
#include "battle/units/stun_levels.h"
#include "engine/scene/component.h"

class ModelRenderer;
class ParticleEmitter;
class TrailRenderer;
class Trigger;
class Unit;
struct RayHit;

// A shot. It flies to where its target stood, straight over the ground and at the height its arc gives, and ends at
// the first enemy it touches, at the ground, or when its time is up.
class Projectile final : public Component {
public:
    using HitCallback = std::function<void(bool killed)>;

    explicit Projectile(const ProjectileKind& kind) : kind(kind) {}

    // Launches it unarmed: the calls below come after this one. The callback hears of a direct hit only.
    void Initialise(float wantedSpeed, Vec3 targetPos, const Unit& owner, float hitDamage, Vec3 start,
                    std::optional<Color> tint = {}, HitCallback onHit = nullptr);
    void InitialiseExploding(float radius, FXTypes effect) { arming.explosion = {radius, effect}; }
    // The chance holds for those in a blast; a direct hit always stuns.
    void InitialiseStun(StunLevels level, float chance) { arming.stun = {level, chance}; }
    void InitialisePoison(float duration) { arming.poisonDuration = duration; }
    void InitialisePoisonPool(FXTypes effect, float duration, float lifeSpan, float range) {
        arming.poisonPool = {effect, duration, lifeSpan, range};
    }
    void Tint(Color color);

private:
    struct Explosion {
        float radius;
        FXTypes effect;
    };

    struct Stun {
        StunLevels level;
        float chance;
    };

    struct PoisonPool {
        FXTypes effect;
        float duration;
        float lifeSpan;
        float range;
    };

    struct Arming {
        std::optional<Explosion> explosion;
        std::optional<Stun> stun;
        std::optional<float> poisonDuration;
        std::optional<PoisonPool> poisonPool;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void BuildLooks();
    void OnContact(const RayHit& hit);
    void DamageAnimalsInRange(Vec3 centre);
    void DamageAnimal(Unit& animal, Vec3 point);

    const ProjectileKind& kind;
    Ref<Trigger> trigger;
    Ref<ModelRenderer> model;
    Ref<ParticleEmitter> particles;
    Ref<TrailRenderer> trail;

    bool ownerIsPlayer = false;
    float damage = 0.0f;
    Arming arming;
    HitCallback hitCallback;

    Vec3 startPos;
    Vec3 groundVelocity;
    float distance = 0.0f;
    float timeAlive = 0.0f;
};
