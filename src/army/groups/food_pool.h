#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

// Keeps pieces of food ready, by type. A piece is free while it is hidden.
class FoodPool final : public Component {
public:
    NAMED_MEMBER_ENUM(FoodType, Apple, Banana, Meat1, Meat2, Salad);

    static Ref<FoodPool> Instance();

    void Initialise();
    Ref<Node> GetGameObjectFromPool(FoodType type);  // Empty for a type without a template.
    void DisableAll();

    std::map<FoodType, std::function<void(Node&)>> templates;
    int baseCount = 4;
    int increaseByAtCapacity = 4;

private:
    void OnCreate() override;

    Ref<Node> IncreasePoolSize(FoodType type, int count);

    std::map<FoodType, std::vector<Ref<Node>>> pool;
};
