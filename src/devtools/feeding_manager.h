#pragma once

#include "army/groups/food_pool.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

// Says in the log whether a scene has a pool of food.
class FeedingManager final : public Component {
    void OnFirstFrame() override {
        const Ref<FoodPool> pool = FoodPool::Instance();
        Log::Info("Food pool: {}", pool ? pool->GetNode().Path() : "none");
    }
};
