/*
 * Keeps hidden pieces of food by type and leaves it to the caller to show what it takes. The
 * templates must be set before Initialise, which opens a list for each type that has one; a type
 * without a list is refused. When no piece is hidden, the pool grows.
 */
#include "army/groups/food_pool.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

struct Registry {
    Ref<FoodPool> instance;
};

}  // namespace

Ref<FoodPool> FoodPool::Instance() { return World::Get<Registry>().instance; }

void FoodPool::OnCreate() {
    // The first pool stays, and a later one removes its own node.
    if (Instance()) return GetNode().Destroy();
    World::Get<Registry>().instance = this;
}

void FoodPool::Initialise() {
    for (const auto& [type, build] : templates) IncreasePoolSize(type, baseCount);
}

Ref<Node> FoodPool::IncreasePoolSize(FoodType type, int count) {
    std::vector<Ref<Node>>& pieces = pool[type];
    for (int i = 0; i < count; ++i) {
        pieces.emplace_back(Instantiate(GetNode(), EnumName(type), templates.at(type)));
        pieces.back()->SetActive(false);
    }
    // The first of the new pieces: with 4 old and 4 new ones, index 8 - 4 = 4.
    return count > 0 ? pieces[pieces.size() - count] : nullptr;
}

Ref<Node> FoodPool::GetGameObjectFromPool(FoodType type) {
    if (!pool.contains(type)) {
        Log::Error("GameObject pool doesn't contain {}", type);
        return nullptr;
    }
    for (const auto& piece : pool[type]) {
        if (!piece->IsActive()) return piece;
    }
    Log::Info("GameObject pool {} has reached capacity, increasing size by {}", type, increaseByAtCapacity);
    return IncreasePoolSize(type, increaseByAtCapacity);
}

void FoodPool::DisableAll() {
    for (const auto& [type, pieces] : pool) {
        for (const auto& piece : pieces) piece->SetActive(false);
    }
}
