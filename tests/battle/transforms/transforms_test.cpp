/*
 * Lets small behaviours turn, scale or place their nodes over several frames and checks the limits
 * and weights they work to.
 */
#include "battle/transforms/child_to_transform.h"
#include "battle/transforms/pulse_scaler.h"
#include "battle/transforms/rotate_back_and_forth.h"
#include "battle/transforms/rotator.h"
#include "battle/transforms/tl_parent_constraint.h"
#include "support/world_test.h"

namespace {

using TransformBehaviours = WorldTest;

TEST_F(TransformBehaviours, SpinSwingAndPulseWithinTheirLimits) {
    Node& spinner = Root().AddChild("Spinner");
    spinner.Add<Rotator>(Vec3(0, 10, 0), 2.0f);
    Node& sign = Root().AddChild("Sign");
    sign.Add<RotateBackAndForth>();
    sign.Add<PulseScaler>();
    sign.SetLocalRotation(FromYaw(90));

    // x holds the yaw and y the scale; the far-off starting values give way to real ones in the
    // first frame.
    Vec2 least(1000), most(0);
    for (int frame = 0; frame < 420; ++frame) {
        Frame();
        const Vec2 now(ToEuler(sign.Rotation()).y, sign.Scale().x);
        least = glm::min(least, now);
        most = glm::max(most, now);
    }
    // 420 frames at 60 a second are 7 seconds, and 10 degrees times 2 times 7 gives 140.
    EXPECT_NEAR(ToEuler(spinner.Rotation()).y, 140.0f, 0.5f);
    EXPECT_LT(Distance(least, {80, 0.9f}), 0.01f);
    EXPECT_LT(Distance(most, {100, 1.1f}), 0.01f);
}

TEST_F(TransformBehaviours, AConstraintHoldsItsNodeBetweenTwoParents) {
    Node& parent = Root().AddChild("Parent");
    Node& target = Root().AddChild("Target");
    target.SetPosition({4, 0, 0});
    Node& node = target.AddChild("Node");
    node.Add<ChildToTransform>(parent, false);
    // The node began under target at x 4; handed to parent, it stands at the origin.
    EXPECT_EQ(node.Position(), Vec3{});

    auto& constraint = node.Add<TL_ParentConstraint>();
    constraint.targetParent = target;
    // A quarter of the way to x 4 is 1, and a weight of 7 counts as 1, so the node stops at the
    // target.
    for (const auto& [weight, x] : {std::pair(0.25f, 1.0f), std::pair(7.0f, 4.0f)}) {
        constraint.weight = weight;
        Frame();
        EXPECT_EQ(node.Position().x, x);
    }
}

}  // namespace
