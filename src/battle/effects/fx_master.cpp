/*
 * Hands out effects from pools, one pool for each kind, and takes them back. The first FXMaster of
 * a world registers itself there and fills its pools from the data file. The other methods reach
 * the pools through PoolOf and do nothing much when a kind has none.
 */
#include "battle/effects/fx_master.h"

#include "battle/effects/effect.h"
#include "battle/effects/fx_transform_follow.h"
#include "battle/effects/pfx_link.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

struct Registry {
    Ref<FXMaster> instance;
};

}  // namespace

void FXMaster::OnFirstFrame() {
    Ref<FXMaster>& instance = World::Get<Registry>().instance;
    if (instance) return Log::Error("Singleton instance already exists!");
    instance = this;

    const Data file = Data::Load("effect_pools.json");
    for (const PoolBehaviourType behaviour : EnumValues<PoolBehaviourType>()) {
        for (const auto& [name, size] : file[EnumName(behaviour)].Members()) {
            const auto fxType = ParseEnum<FXTypes>(name);
            // The lines below dereference fxType, so they count on Fail not returning.
            if (!fxType || size.As<int>() < 1) size.Fail("expected a kind of effect, and at least one of it");
            if (Effect::Exists(name)) {
                // A kind listed under two behaviours keeps the first.
                pools.try_emplace(*fxType, GetNode(), *fxType, behaviour, size.As<int>());
            } else {
                Log::Error("Missing prefab pfx: {}", name);
            }
        }
    }
}

// Null before an FXMaster has registered, and for a kind without a pool.
FXPool* FXMaster::PoolOf(FXTypes fxType) {
    const Ref<FXMaster> instance = World::Get<Registry>().instance;
    if (!instance) return nullptr;
    const auto found = instance->pools.find(fxType);
    return found == instance->pools.end() ? nullptr : &found->second;
}

Ref<Node> FXMaster::EmitFX(FXTypes fxType, Vec3 position, const FXOptions& options) {
    FXPool* pool = PoolOf(fxType);
    if (!pool) return nullptr;
    FxTransformFollow& follower = pool->Take();
    Node& effect = follower.GetNode();
    const bool attach = options.attachToTransform && options.followTarget;

    // A pooled effect still carries the state of its last use. It is hidden while it is given a
    // new parent, scale, rotation and place, and shown last so that it starts there.
    effect.SetActive(false);
    effect.SetParent(attach ? *options.followTarget : pool->Home(), false);
    effect.layer = effect.Parent()->layer;
    effect.SetLocalScale(Vec3(1.0f));
    effect.SetLocalRotation({});
    effect.SetPosition(position);
    if (options.rotation) effect.SetRotation(*options.rotation);
    // An attached effect moves with its parent and needs no follower. Passing null also drops a
    // target left from before.
    follower.SetTarget(attach ? nullptr : options.followTarget);
    if (options.overrideMaterial) effect.Get<PFXLink>()->SetMaterial(options.overrideMaterial);
    effect.SetActive(true);
    return effect;
}

void FXMaster::FreeFXInstance(FXTypes fxType, Ref<Node> fxObject) {
    // Brings an attached effect home first, so it no longer hangs on its target. ToggleFXInstance
    // alone leaves the parent as it is.
    if (FXPool* pool = PoolOf(fxType); pool && fxObject) fxObject->SetParent(pool->Home());
    ToggleFXInstance(fxType, fxObject);
}

void FXMaster::ToggleFXInstance(FXTypes fxType, Ref<Node> fxObject) {
    if (FXPool* pool = PoolOf(fxType); pool && fxObject) pool->TryFreeFX(*fxObject);
}

PoolBehaviourType FXMaster::GetPoolBehaviourType(FXTypes fxType) {
    const FXPool* pool = PoolOf(fxType);
    return pool ? pool->BehaviourType() : PoolBehaviourType::Recycle;
}
