/*
 * Walks one agent over a flat 20 by 20 ground, pushes it past the edge, and asks for walkable
 * points near the edge and an obstacle. The fixture adds the surface before the agent; the tests
 * then let frames pass to see how the agent responds.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "support/world_test.h"

namespace {

class NavAgentTest : public WorldTest {
protected:
    NavSurface& surface = Root().AddChild("Ground").Add<NavSurface>(Rect{{-10, -10}, {10, 10}});
    Node& node = Root().AddChild("Walker");
    NavAgent& agent = node.Add<NavAgent>();
};

TEST_F(NavAgentTest, WalksFacingItsWayAndKeepsItsPathWhileHeld) {
    agent.SetDestination({6, 0, 0});
    const std::function<void(bool)> holds[] = {
        [&](bool on) { agent.stopped = on; },
        [&](bool on) { agent.drivesPosition = !on; },
        [](bool on) { Time::SetScale(on ? 0.0f : 1.0f); },
    };
    // Nothing sets the destination again between rounds, so walking on after a release shows that
    // the path outlived the hold.
    for (const auto& hold : holds) {
        const Vec3 before = node.Position();
        hold(true);
        RunFor(0.5);
        EXPECT_EQ(node.Position(), before);
        hold(false);
        RunFor(0.5);
        EXPECT_GT(node.Position().x, before.x + 0.5f);
    }
    EXPECT_LT(AngleBetween(node.Forward(), Axis::right), 5.0f);
    EXPECT_NEAR(agent.RemainingDistance(), 6.0f - node.Position().x, 0.01f);
    EXPECT_TRUE(RunUntil([&] { return agent.GetPathState() == NavAgent::PathState::None; }, 5));
}

TEST_F(NavAgentTest, IsMovedByHandWithinTheSurfaceAndFindsANewOne) {
    agent.MoveBy({50, 0, 0});
    EXPECT_NEAR(node.Position().x, 10.0f, 0.05f);

    // Warped while disabled, the agent keeps x = 30 although the ground ends at 10.
    agent.SetEnabled(false);
    agent.Warp({30, 0, 0});
    agent.SetEnabled(true);
    Frame();
    EXPECT_FALSE(agent.IsOnSurface());
    EXPECT_EQ(node.Position(), Vec3(30, 0, 0));

    // The new area runs from x = 20 to 40 and so takes in 30; one frame is enough for the agent to
    // find it.
    surface.SetArea({{20, -5}, {40, 5}});
    Frame();
    EXPECT_TRUE(agent.IsOnSurface());
}

TEST_F(NavAgentTest, TheNearestWalkablePointRespectsEdgesAndObstacles) {
    Root().AddChild("Boss").Add<NavObstacle>(2.0f);
    EXPECT_EQ(Navigation::NearestWalkable({5, 0.5f, 5}, 1), Vec3(5, 0, 5));
    EXPECT_NEAR(Navigation::NearestWalkable({10.5f, 0, 0}, 1).value().x, 10.0f, 0.05f);
    EXPECT_EQ(Navigation::NearestWalkable({12, 0, 0}, 1), std::nullopt);
    // The obstacle's rim lies at x = 2, which is 1.5 from the point asked about: within a reach of
    // 2, beyond a reach of 1.
    EXPECT_EQ(Navigation::NearestWalkable({0.5f, 0, 0}, 2), Vec3(2, 0, 0));
    EXPECT_EQ(Navigation::NearestWalkable({0.5f, 0, 0}, 1), std::nullopt);
}

}  // namespace
