/*
 * Puts a pool of food pieces through lending, growth, a kind it has no template for and a full
 * switch-off, then checks that a second pool in the scene gives way to the first. The fields are
 * filled in before Initialise, which makes the first stock from them.
 */
#include "army/groups/food_pool.h"
#include "support/world_test.h"

namespace {

using Food = FoodPool::FoodType;
using FoodPoolTest = WorldTest;

TEST_F(FoodPoolTest, LendsHiddenPiecesAndGrowsAStockThatRunsOut) {
    auto& pool = Root().AddChild("Food").Add<FoodPool>();
    pool.baseCount = 1;
    pool.increaseByAtCapacity = 2;
    pool.templates[Food::Apple] = [](Node&) {};
    pool.Initialise();

    const Ref<Node> first = pool.GetGameObjectFromPool(Food::Apple);
    // A lent piece counts as free while it is inactive, so a second request without SetActive
    // returns the same node.
    EXPECT_TRUE(pool.GetGameObjectFromPool(Food::Apple) == first) << "until the caller shows it";
    first->SetActive(true);
    const Ref<Node> grown = pool.GetGameObjectFromPool(Food::Apple);
    EXPECT_TRUE(grown && grown != first);
    EXPECT_EQ(Logged("GameObject pool Apple has reached capacity, increasing size by 2"), 1);
    // The stock of 1 grew by 2, which makes 3 children.
    EXPECT_EQ(pool.GetNode().Children().size(), 3U);

    EXPECT_FALSE(pool.GetGameObjectFromPool(Food::Salad));
    EXPECT_EQ(Logged("GameObject pool doesn't contain Salad"), 1);
    pool.DisableAll();
    EXPECT_FALSE(first->IsActive());
}

TEST_F(FoodPoolTest, ASecondPoolRemovesItself) {
    auto& kept = Root().AddChild("Food").Add<FoodPool>();
    const Ref<Node> second = Root().AddChild("More food");
    second->Add<FoodPool>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_TRUE(FoodPool::Instance() == Ref<FoodPool>(kept));
}

}  // namespace
