/*
 * Emits pooled effects and draws a line through whole frames, then checks which nodes come out and
 * where they stand. Nodes are compared by address, since that is what tells a reused effect from a
 * new one.
 */
#include "battle/effects/fx_master.h"

#include "battle/effects/straight_line.h"
#include "engine/render/line_renderer.h"
#include "support/world_test.h"

namespace {

class FXMasterTest : public WorldTest {
protected:
    FXMasterTest() {
        // home is declared below but is set up before this body runs, as members with initialisers
        // are.
        home.Add<FXMaster>();
        Frame();
    }

    Node& home = Root().AddChild("Effects");
    Node& anchor = Root().AddChild("Anchor");
};

TEST_F(FXMasterTest, ARecyclingPoolComesRoundAgainAndAnExpandingOneWaitsToBeGivenBack) {
    const auto made = home.Children().size();
    std::set<Node*> recycled;
    for (int i = 0; i < 100; ++i) recycled.insert(FXMaster::EmitFX(FXTypes::SmokePuff, {}).Get());
    EXPECT_GT(recycled.size(), 1u);
    EXPECT_EQ(home.Children().size(), made);

    std::set<Node*> held;
    for (int i = 0; i < 20; ++i) held.insert(FXMaster::EmitFX(FXTypes::StunSmall, {}).Get());
    EXPECT_EQ(held.size(), 20u);
    FXMaster::FreeFXInstance(FXTypes::StunSmall, *held.begin());
    // Giving the same node back twice must store it once: the next emission returns it, and the
    // one after must be a different node.
    FXMaster::FreeFXInstance(FXTypes::StunSmall, *held.begin());
    EXPECT_EQ(FXMaster::EmitFX(FXTypes::StunSmall, {}), *held.begin());
    EXPECT_NE(FXMaster::EmitFX(FXTypes::StunSmall, {}), *held.begin());
}

TEST_F(FXMasterTest, EffectsFollowOrRideTheirAnchorAndAreReplacedWhenTheyDieWithIt) {
    const Ref<Node> follower = FXMaster::EmitFX(FXTypes::Shout, {9, 9, 9}, {.followTarget = anchor});
    const Ref<Node> rider =
        FXMaster::EmitFX(FXTypes::Shout, {1, 0, 0}, {.followTarget = anchor, .attachToTransform = true});
    anchor.SetPosition({0, 0, 5});
    Frame();
    EXPECT_EQ(follower->Position(), Vec3(0, 0, 5));
    EXPECT_EQ(rider->Position(), Vec3(1, 0, 5));

    anchor.Destroy();
    Frame();
    EXPECT_TRUE(follower && !rider);
    // Thirty emissions in a row must each give a live node, so the place of the lost rider has to
    // be filled.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(FXMaster::EmitFX(FXTypes::Shout, {}));
}

TEST_F(FXMasterTest, ALineJoinsTheNodesBelowItsContainer) {
    const LineRenderer& drawn = anchor.Add<LineRenderer>();
    StraightLine& line = anchor.Add<StraightLine>();
    line.loop = line.autoUpdate = true;
    Frame();
    EXPECT_TRUE(drawn.points.empty());

    Node& first = anchor.AddChild("First");
    first.SetPosition({1, 0, 0});
    first.AddChild("Second").SetPosition({2, 0, 0});
    Frame();
    // The points are world positions, 1 and 2 along x, and loop adds the first again at the end.
    EXPECT_THAT(drawn.points, testing::ElementsAre(Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(1, 0, 0)));
}

}  // namespace
