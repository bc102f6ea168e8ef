/*
 * Steps a crowd of walkers at 60 frames a second and judges it by distances rather than exact
 * paths. The fixture owns the walkers and obstacles, and tests read and redirect the walkers
 * between steps. The scenes grow from a single walker to two crossing crowds, a closed line and a
 * melee.
 */
#include "engine/navigation/crowd.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

constexpr float frame = 1.0f / 60.0f;
constexpr float radius = 0.2f;

class CrowdTest : public testing::Test {
protected:
    // A walker without a destination is one that stands. The reference stays good when more are
    // added, because a deque does not move its elements when it grows at the end.
    Walker& Add(Vec3 position, std::optional<Vec3> destination) {
        Walker& walker = walkers.emplace_back(Walker{.position = position, .radius = radius, .standing = !destination});
        if (destination) walker.HeadFor(*destination);
        crowd.Add(walker);
        return walker;
    }

    // The callback runs after each step, so it sees the new positions and may change walkers
    // before the next step.
    void Run(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        for (float time = 0.0f; time < seconds; time += frame) {
            crowd.Step(frame, obstacles);
            eachFrame();
        }
    }

    float ClosestPair() const {
        float closest = 100.0f;
        for (auto a = walkers.begin(); a != walkers.end(); ++a) {
            for (auto b = a + 1; b != walkers.end(); ++b)
                closest = std::min(closest, Distance(a->position, b->position));
        }
        return closest;
    }

    std::deque<Walker> walkers;
    std::vector<Footing> obstacles;
    Crowd crowd{Rect{{-12, -20}, {12, 20}}};
};

TEST_F(CrowdTest, AWalkerKeepsItsSpeedStopsOnArrivalAndStaysOnTheField) {
    Walker& walker = Add({0, 0, 0}, Vec3{0, 0, 4});
    Walker& runaway = Add({10, 0, 0}, Vec3{30, 0, 0});
    Run(1.0f);
    EXPECT_NEAR(Length(walker.velocity), walker.speed, 0.05f);
    Run(2.0f);
    EXPECT_LT(Distance(walker.position, {0, 0, 4}), 0.1f);
    EXPECT_FALSE(walker.destination);
    EXPECT_EQ(walker.velocity, Vec3{});
    // The goal at x 30 lies outside the field, whose edge at 12 has to hold the walker back.
    EXPECT_LE(runaway.position.x, 12.0f);
}

TEST_F(CrowdTest, TwoCrowdsOfAHundredFlowRoundEachOther) {
    std::vector<Vec3> goals;
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 100; ++i) {
            // Ten rows of ten on each side, from 2 to 8.3 away from the middle. The goals lie 14
            // further across, so both crowds have to pass through each other completely.
            const Vec3 start{static_cast<float>(i % 10) * 0.7f - 3.0f, 0,
                             side * (2 + static_cast<float>(i / 10) * 0.7f)};
            goals.push_back(start - Vec3{0, 0, side * 14.0f});
            Add(start, goals.back());
        }
    }
    float closest = 100.0f;
    for (int tenth = 0; tenth < 200; ++tenth) {
        Run(0.1f);
        closest = std::min(closest, ClosestPair());
        // Those who arrive early are jostled off their spot by the rest, and walk back to it.
        for (std::size_t i = 0; i < goals.size(); ++i) {
            if (!walkers[i].destination) walkers[i].HeadFor(goals[i]);
        }
    }
    // Two bodies touch at 0.4. Down to 0.28 counts as being squeezed in the crush, and less as
    // passing through.
    EXPECT_GT(closest, radius * 1.4f) << "bodies passed through each other";
    for (std::size_t i = 0; i < goals.size(); ++i) EXPECT_LT(Distance(walkers[i].position, goals[i]), 0.3f) << i;
}

TEST_F(CrowdTest, WalkersGoRoundAStandingLineAndAnObstacleWithoutShoving) {
    std::vector<Vec3> line;
    // Bodies 0.4 wide stand 0.45 apart, which leaves gaps of 0.05. Nobody fits between them, so
    // the way leads round the ends at x 2.7 on either side.
    for (int i = -6; i <= 6; ++i) line.push_back(Add({static_cast<float>(i) * 0.45f, 0, 0}, {}).position);
    obstacles.push_back({{0, 0, 4}, 1.2f});
    for (int i = 0; i < 12; ++i) {
        const Vec3 start{static_cast<float>(i % 4) * 0.6f - 0.9f, 0, -2 - static_cast<float>(i / 4) * 0.6f};
        Add(start, start + Vec3{0, 0, 11});
    }
    float closestToObstacle = 100.0f;
    Run(14.0f, [&] {
        for (const Walker& w : walkers)
            closestToObstacle = std::min(closestToObstacle, Distance(w.position, {0, 0, 4}));
    });

    EXPECT_GT(closestToObstacle, 1.2f + radius - 0.05f);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        if (i < line.size()) {
            // Compared exactly: those who stand must not be pushed even slightly.
            EXPECT_EQ(walkers[i].position, line[i]);
        } else {
            // The goals lie between z 7.8 and 9, so 7 means past both the line and the obstacle,
            // if not quite at the spot.
            EXPECT_GT(walkers[i].position.z, 7.0f) << i;
        }
    }
}

TEST_F(CrowdTest, AMeleeSurroundsItsTargetWithoutJitter) {
    const Vec3 target = Add({0, 0, 0}, {}).position;
    for (int i = 0; i < 40; ++i)
        Add({static_cast<float>(i % 8) * 0.5f - 2, 0, -3 - static_cast<float>(i / 8) * 0.5f}, target);

    // Jitter is a body that visibly moves one way in one frame and back in the next.
    std::vector<Vec3> lastVelocity(walkers.size());
    int reversals = 0;
    Run(8.0f, [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            Walker& walker = walkers[i];
            // The product is negative when the direction turns back. The margin of 0.1 leaves out
            // tiny movements that nobody would see.
            reversals += glm::dot(walker.velocity, lastVelocity[i]) < -0.1f;
            lastVelocity[i] = walker.velocity;
            // Once a walker stands it goes on standing, even if its distance should grow again.
            walker.standing = walker.standing || Distance(walker.position, target) < 0.75f;
        }
    });

    // 40 walkers over 8 seconds of 60 frames make 19,200 steps.
    EXPECT_LT(reversals, 40) << "of some 19,000 steps";
    EXPECT_GT(ClosestPair(), radius * 1.6f);
    // Everyone starts at z -3 or further back, so standing beyond 0.2 means having walked round
    // the target.
    const auto behind = [](const Walker& w) { return w.standing && w.position.z > 0.2f; };
    EXPECT_GE(std::count_if(walkers.begin(), walkers.end(), behind), 2);
}

}  // namespace
