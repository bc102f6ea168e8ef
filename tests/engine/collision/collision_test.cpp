/*
 * Checks rays and moving triggers against boxes and capsules placed by hand. Rays are tested from
 * a table of expected names and distances. Triggers are moved in jumps between frames, so what
 * they report has to come from the whole path swept and not from where they end up.
 */
#include "engine/collision/collider.h"
#include "engine/collision/trigger.h"
#include "support/world_test.h"

namespace {

using Kind = Shape::Kind;
using testing::ElementsAre;

class CollisionTest : public WorldTest {
protected:
    Node& Place(std::string name, Kind kind, Vec3 position, Vec3 size, int layer = 0) {
        Node& node = Root().AddChild(std::move(name));
        node.layer = layer;
        node.SetPosition(position);
        node.Add<Collider>(kind, size);
        return node;
    }
};

TEST_F(CollisionTest, ARayGivesTheNearestHitOnItsLayers) {
    Place("far", Kind::Box, {0, 0, 10}, {2, 2, 2}, 1);
    Place("near", Kind::Capsule, {0, 0, 5}, {1, 3, 1}, 2);
    Node& plank = Place("plank", Kind::Box, {5, 0, 5}, {2, 1, 0.2f});
    // The quarter turn and the scale of 2 make the plank 4 long in z and 0.4 wide in x. A ray at x
    // 5 therefore hits at 5 - 2 = 3, and one at 5.5 misses.
    plank.SetRotation(FromYaw(90));
    plank.SetLocalScale(Vec3(2));

    const struct {
        Ray ray;
        std::uint32_t layers;
        float length;
        std::string_view hit;
        float distance;
    } cases[] = {
        {{{0, 0, 0}, Axis::forward}, ~0u, 99, "near", 4.5f}, {{{0, 0, 0}, Axis::forward}, 1u << 1, 99, "far", 9},
        {{{0, 0, 0}, Axis::forward}, ~0u, 4, "", 0},         {{{0, 0, 0}, -Axis::forward}, ~0u, 99, "", 0},
        {{{0, 5, 5}, -Axis::up}, ~0u, 99, "near", 3.5f},     {{{0.4f, 1.45f, 0}, Axis::forward}, ~0u, 99, "", 0},
        {{{5, 0, 0}, Axis::forward}, ~0u, 99, "plank", 3},   {{{5.5f, 0, 0}, Axis::forward}, ~0u, 99, "", 0},
    };
    for (const auto& c : cases) {
        const auto hit = Collision::Raycast(c.ray, c.layers, c.length);
        // An empty name stands for no hit, and a failure prints the index of the case.
        EXPECT_EQ(hit ? hit->node->name : "", c.hit) << &c - cases;
        EXPECT_NEAR(hit ? hit->distance : 0.0f, c.distance, 0.001f) << &c - cases;
    }
}

TEST_F(CollisionTest, AFastShotMeetsEverythingOnItsWayOnceAndInOrder) {
    // Placed out of order, so that the order of the reports can only come from the distance along
    // the path.
    Place("third", Kind::Capsule, {0, 0, 40}, {0.4f, 1, 0.4f});
    Place("first", Kind::Box, {0, 0, 10}, {1, 1, 0.01f});
    Node& second = Place("second", Kind::Capsule, {0, 0, 20}, {0.4f, 1, 0.4f});
    // The radii add up to 0.2 + 0.1 = 0.3, less than the 0.35 to the side, so the shot just passes
    // it.
    Place("beside", Kind::Capsule, {0.35f, 0, 30}, {0.4f, 1, 0.4f});
    Node& shot = Root().AddChild("Shot");
    std::vector<std::string> met;
    shot.Add<Trigger>(0.1f).entered.Subscribe([&](const RayHit& hit) {
        met.push_back(hit.node->name);
        // Hidden while the same sweep is still being reported, so it must be left out although the
        // path crosses it.
        second.SetActive(false);
    });

    shot.SetPosition({0, 0, 40});
    RunFor(0.2);
    EXPECT_THAT(met, ElementsAre("first", "third"));
}

TEST_F(CollisionTest, AShotThatHidesItselfOrIsRestartedReportsNothingMore) {
    Place("first", Kind::Box, {0, 0, 1}, Vec3(0.5f));
    Place("second", Kind::Box, {0, 0, 2}, Vec3(0.5f));
    Node& shot = Root().AddChild("Shot");
    Trigger& trigger = shot.Add<Trigger>(0.1f);
    std::vector<std::string> met;
    trigger.entered.Subscribe([&](const RayHit& hit) {
        met.push_back(hit.node->name);
        shot.SetActive(false);
    });

    shot.SetPosition({0, 0, 5});
    // Makes the sweep start from the new place; without it the jump from 0 to 5 would report both
    // boxes.
    trigger.Restart();
    RunFor(0.1);
    shot.SetPosition({0, 0, 0});
    RunFor(0.1);
    // On the way back from 5 the box at 2 comes first, and hiding the shot there ends the sweep
    // before the box at 1.
    EXPECT_THAT(met, ElementsAre("second"));
}

}  // namespace
