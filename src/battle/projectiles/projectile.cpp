/*
 * Flies a shot from launch to impact. OnCreate builds the trigger and looks once from the kind,
 * and Initialise sets the state of one flight; both contact and timeout only deactivate the node,
 * so the same shot can be launched again. OnLateFrame moves it along its arc, while the trigger
 * reports contacts to OnContact, which chooses between a blast and a single hit.
 */
#include "battle/projectiles/projectile.h"

#include "battle/battle_manager.h"
#include "battle/effects/effect.h"
#include "battle/effects/fx_master.h"
#include "battle/projectiles/poison_cloud.h"
#include "battle/transforms/rotator.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/collision/trigger.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/model_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/random.h"

void Projectile::OnCreate() {
    trigger = GetNode().Add<Trigger>(kind.radius);
    trigger->entered.Subscribe(this, [this](const RayHit& hit) { OnContact(hit); });
    BuildLooks();
}

void Projectile::BuildLooks() {
    Node& look = GetNode().AddChild("Look");
    look.SetLocalScale(Vec3(kind.scale));
    if (kind.spin != Vec3{}) look.Add<Rotator>(kind.spin);
    if (!kind.model.empty()) Effect::AddModel(look, kind.model);
    // Stays empty for a kind without a model, hence the checks before each use.
    model = look.Get<ModelRenderer>();
    if (!kind.effect.empty()) particles = look.Add<ParticleEmitter>(kind.effect);
    if (!kind.trail) return;

    trail = look.Add<TrailRenderer>();
    trail->width = kind.trail->width;
    trail->seconds = kind.trail->seconds;
    trail->additive = kind.trail->additive;
}

void Projectile::Initialise(float wantedSpeed, Vec3 targetPos, const Unit& owner, float hitDamage, Vec3 start,
                            std::optional<Color> tint, HitCallback onHit) {
    ownerIsPlayer = owner.IsPlayer();
    damage = hitDamage;
    // Drops the previous flight's extras, which is why the arming calls must come after this one.
    arming = {};
    hitCallback = std::move(onHit);
    timeAlive = 0.0f;
    startPos = start;
    distance = Distance(start, targetPos);

    Node& node = GetNode();
    node.SetPosition(start);
    node.SetRotation(kind.maintainUpRotation ? FromYaw(YawOf(targetPos - start)) : LookRotation(targetPos - start));
    groundVelocity =
        Flat(node.Forward()) * Clamp(wantedSpeed, distance / kind.maxLifeSpan, distance / kind.minLifeSpan);
    Tint(tint.value_or(Colors::white));

    // The owner's own side is left out of the mask, so shots pass through friends.
    trigger->layers = 1u << Global::GroundLayer | 1u << (ownerIsPlayer ? Global::EnemyLayer : Global::PlayerLayer);
    trigger->Restart();
}

void Projectile::Tint(Color color) {
    if (model) model->OwnMaterial().tint = color;
    // Where a trail can show whose shot it is, flashes, smoke and slime keep their own colours.
    if (particles && !trail) particles->tint = color;
    // White stands for no tint and restores the kind's own trail colour; any other colour still
    // takes its alpha from the kind.
    if (trail) trail->color = color == Colors::white ? kind.trail->color : color.WithAlpha(kind.trail->color.a);
}

void Projectile::OnLateFrame() {
    if (MasterManager::Paused() || !MasterManager::BattleManager().BattleInProgress()) return;
    timeAlive += Time::Delta();
    if (timeAlive >= kind.maxLifeSpan) return GetNode().SetActive(false);

    // Worked out from the launch and not added up frame by frame, so errors do not build up. After
    // 4 of 10 units the arc is read at 0.4; a distance of 0 reads its end and avoids the division.
    const Vec3 travelled = groundVelocity * timeAlive;
    const float fraction = distance > 0.0f ? Length(travelled) / distance : 1.0f;
    const Vec3 position = startPos + travelled + Axis::up * kind.arcCurve.Evaluate(fraction);
    // Needs the old position, so it is taken before the node moves.
    const Vec3 step = position - GetNode().Position();
    GetNode().SetPosition(position);
    // An arrow noses over at the top of its arc. Only the look turns.
    if (model && kind.spin == Vec3{} && Flat(step) != Vec3{}) model->GetNode().SetRotation(LookRotation(step));
}

// The trigger's layers let only the ground and the other side through.
void Projectile::OnContact(const RayHit& hit) {
    // Empty when the ground was hit; without an explosion such a shot then harms no one.
    const Ref<Unit> animal = hit.node->Get<Unit>();
    GetNode().SetActive(false);
    Audio::Play(kind.impactSound);
    FXMaster::EmitFX(arming.explosion ? arming.explosion->effect : kind.impactFX, hit.point);
    if (arming.explosion) {
        DamageAnimalsInRange(hit.point);
    } else if (animal) {
        DamageAnimal(*animal, hit.point);
    }
}

void Projectile::DamageAnimalsInRange(Vec3 centre) {
    for (const auto& animal : MasterManager::BattleManager().GetEnemies(ownerIsPlayer)) {
        // Height is ignored and the rim is outside: with a radius of 3, an enemy exactly 3 away is
        // spared.
        if (Length(Flat(animal->Position() - centre)) >= arming.explosion->radius) continue;
        // Rolled afresh for each enemy, so one blast may stun some and not others.
        if (arming.stun && Random::Value() <= arming.stun->chance) animal->Stun(StunSeconds(arming.stun->level));
        animal->Damage(damage, nullptr);
    }
}

void Projectile::DamageAnimal(Unit& animal, Vec3 point) {
    if (arming.stun) animal.Stun(StunSeconds(arming.stun->level));
    if (arming.poisonDuration) animal.Poison(*arming.poisonDuration);
    if (const auto& pool = arming.poisonPool) {
        PoisonCloud::Create(Flat(point))
            .Initialise(pool->duration, pool->lifeSpan, pool->range, pool->effect, ownerIsPlayer);
    }
    const bool killed = animal.DamageFinalHit(damage, nullptr, UnitTypes::Ranged);
    if (hitCallback) hitCallback(killed);
}
