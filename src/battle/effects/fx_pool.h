#pragma once

#include <deque>
#include <vector>

#include "battle/effects/fx_types.h"
#include "engine/base/ref.h"

class FxTransformFollow;
class Node;

// Recycle hands its effects out in turn, cutting short one that still plays. Expand hands out only free ones, and
// grows.
NAMED_ENUM(PoolBehaviourType, Recycle, Expand);

// The ready-made copies of one kind of effect. Each is known by the follower on its node.
class FXPool {
public:
    FXPool(Node& home, FXTypes fxType, PoolBehaviourType behaviourType, int poolSize);

    PoolBehaviourType BehaviourType() const { return behaviourType; }
    Node& Home() const { return *home; }

    FxTransformFollow& Take();
    // Ignores what is not this pool's, or free already.
    void TryFreeFX(const Node& fxObject);

private:
    void AddToPool(int count);
    Ref<FxTransformFollow> TryGetAvailableFX();

    Ref<Node> home;
    FXTypes fxType;
    PoolBehaviourType behaviourType;
    std::vector<Ref<FxTransformFollow>> objects;
    std::deque<Ref<FxTransformFollow>> availableObjects;
    int currentIndex = 0;
};
