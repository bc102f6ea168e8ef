/*
 * Hands out the followers of ready-made effects by two routes. Recycle steps round objects with
 * currentIndex, while Expand takes from availableObjects, where TryFreeFX puts effects back, and
 * makes one more when none is left.
 */
#include "battle/effects/fx_pool.h"

#include "battle/effects/effect.h"
#include "battle/effects/fx_transform_follow.h"
#include "battle/effects/pfx_link.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"

FXPool::FXPool(Node& home, FXTypes fxType, PoolBehaviourType behaviourType, int poolSize)
    : home(home), fxType(fxType), behaviourType(behaviourType) {
    AddToPool(poolSize);
}

void FXPool::AddToPool(int count) {
    for (int i = 0; i < count; ++i) {
        Node& node = Effect::Create(*home, EnumName(fxType));
        node.Add<PFXLink>();
        objects.emplace_back(node.Add<FxTransformFollow>());
        // Only Expand keeps a free list, and a new effect starts on it.
        if (behaviourType == PoolBehaviourType::Expand) availableObjects.push_back(objects.back());
    }
}

// An effect dies with whatever it is attached to, so any of them may be gone.
FxTransformFollow& FXPool::Take() {
    if (behaviourType == PoolBehaviourType::Expand) {
        if (const auto available = TryGetAvailableFX()) return *available;
        AddToPool(1);
        return *TryGetAvailableFX();
    }
    currentIndex = (currentIndex + 1) % Count(objects);
    if (objects[currentIndex]) return *objects[currentIndex];
    objects.erase(objects.begin() + currentIndex);
    AddToPool(1);
    return *objects.back();
}

Ref<FxTransformFollow> FXPool::TryGetAvailableFX() {
    Ref<FxTransformFollow> oldest;
    // Entries whose effect has died are dropped on the way, so the result is empty only when no
    // live effect is free.
    while (!oldest && !availableObjects.empty()) {
        oldest = availableObjects.front();
        availableObjects.pop_front();
    }
    return oldest;
}

void FXPool::TryFreeFX(const Node& fxObject) {
    const Ref<FxTransformFollow> object = fxObject.Get<FxTransformFollow>();
    // An empty Ref is turned away first, and the last check keeps an effect that is freed twice
    // from being handed to two users.
    if (object && Includes(objects, object) && !Includes(availableObjects, object)) availableObjects.push_back(object);
}
