/*
 * Drives the pool of unit groups through an arena that puts groups on the field and clears them
 * again. Groups stay children of the pool's node, so its children show how many exist, whether
 * lent or hidden. The tests cover lending, culling, upgrades and leaving the grid.
 */
#include "army/groups/animal_pool.h"

#include "army/groups/unit_mesh_container.h"
#include "battle/field/grid_element.h"
#include "engine/render/model_renderer.h"
#include "support/arena_test.h"

namespace {

// No early level has a platoon, so the pool starts without any.
class AnimalPoolTest : public ArenaTest {
protected:
    static constexpr int platoon = ToInt(Animals::Platoon);

    int PlatoonsMade() const {
        return static_cast<int>(
            std::ranges::count_if(pool.GetNode().Children(), [](const auto& n) { return n->name == "Platoon"; }));
    }

    // Bound while the test object is constructed, after its base class, so the pool must exist by
    // then.
    AnimalPool& pool = *AnimalPool::Instance();
};

TEST_F(AnimalPoolTest, LendsOnlyHiddenGroupsPreferringTheRankAskedFor) {
    std::vector<Ref<UnitPrefabContainer>> lent;
    // The ranks are out of order so that a request for rank 3 has to find lent[1] and not simply
    // the first group.
    for (const int rank : {1, 3, 2, 4}) lent.emplace_back(arena->AddPlayer(Animals::Platoon, {{}, rank}));
    EXPECT_EQ(PlatoonsMade(), 4);
    EXPECT_TRUE(pool.TryAddToAnimalPool(platoon));
    EXPECT_FALSE(pool.TryAddToAnimalPool(platoon));

    arena->Clear();
    EXPECT_EQ(pool.GetAnimalFromPool(platoon, 3), lent[1]);
    EXPECT_FALSE(pool.GetAnimalFromPool(999));
    EXPECT_FALSE(pool.GetBossFromPool(999));
}

TEST_F(AnimalPoolTest, SurplusGroupsAreHiddenWithTheRestAndDestroyedOneAFrame) {
    for (int i = 0; i < 10; ++i) arena->AddEnemy(Animals::Platoon, {});
    pool.CullExtraPooledAnimals();
    pool.DisableAll();
    // This search passes over hidden nodes, so finding nothing means that the surplus groups are
    // hidden as well.
    EXPECT_FALSE(pool.GetNode().FindBelow<UnitPrefabContainer>());
    arena->Clear();

    const auto before = pool.GetNode().Children().size();
    pool.TriggerCull();
    Frames(2);
    // Two frames should destroy about two groups, and the limit leaves room for one more. The
    // sizes are unsigned, so a pool that grew would wrap to a huge number and fail too.
    EXPECT_LE(before - pool.GetNode().Children().size(), 3u);
    RunFor(1);
    EXPECT_EQ(PlatoonsMade(), pool.poolMaximum);

    pool.UpdateForNewContainer();
    pool.TriggerCull();
    RunFor(1);
    EXPECT_EQ(PlatoonsMade(), 0);
}

TEST_F(AnimalPoolTest, AnUpgradeChangesTheModelAndTheSheenEndsByItself) {
    UnitPrefabContainer& group = arena->AddPlayer(Animals::Platoon, {});
    const Unit& body = *group.GetAnimalScript();
    const ModelPtr first = body.MeshContainer()->renderer->GetModel();
    group.Upgrade(10, true);
    // Fetched after the upgrade, so that the checks read the renderer the unit uses now.
    const ModelRenderer& renderer = *body.MeshContainer()->renderer;
    EXPECT_NE(renderer.GetModel(), first);
    EXPECT_EQ(renderer.SharedMaterial()->skin, Skin::Galaxy);
    // Ranks count from 1 and this index from 0, so rank 10 has its health at 9.
    EXPECT_EQ(body.Health(), group.Kind().GetMaxHealth(9));
    EXPECT_EQ(Heard("UI_UpgradeLvl5"), 1);

    group.StartSheening();
    // A quarter of a second falls within the sheen, and the two seconds further down outlast it.
    RunFor(0.25);
    EXPECT_GT(renderer.SharedMaterial()->sheen, 0.5f);
    RunFor(2);
    EXPECT_EQ(renderer.SharedMaterial()->sheen, 0.0f);
}

TEST_F(AnimalPoolTest, AGroupThatLeavesTheGridTwiceSparesItsSuccessor) {
    UnitPrefabContainer& first = arena->AddEnemy(Animals::Platoon, {});
    UnitPrefabContainer& second = arena->AddEnemy(Animals::Platoon, {});
    GridElement& tile = Root().AddChild("Tile").Add<GridElement>(nullptr, Vec2i{});
    tile.currentAnimal = first;
    first.PlaceAnimal({tile}, {}, {});
    first.RemoveFromGrid();
    EXPECT_FALSE(tile.Filled());

    // The tile now belongs to the second group, so another removal of the first must leave it
    // alone.
    tile.currentAnimal = second;
    first.RemoveFromGrid(true);
    EXPECT_EQ(tile.currentAnimal, &second);
}

}  // namespace
