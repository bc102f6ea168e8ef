/*
 * Checks the animator by writing down what it reports. A small definition in text gives a fighter
 * four clips and four states; the fixture appends raised events and left states to one string,
 * which the tests compare after running frames. Because both kinds of report share that string,
 * their order is checked as well as their number. A last test feeds the parser faulty lines and
 * checks the place named in the error.
 */
#include "engine/animation/animator.h"

#include "engine/base/assets.h"
#include "support/world_test.h"

namespace {

// Clip lengths are in seconds, while keys and events inside a clip are placed by fraction: Hit 1
// at .2 of a .1 second clip is due after 0.02 seconds.
constexpr std::string_view fighter = R"(
    clip Walk .1 loop
      event 0 Foot
    clip Attack .1
      Arm.x 0:0 1:10~linear
      Spark.show 0:0 .5:1
      event .2 Hit 1
      event .8 Hit 2
    clip Slam .1
      event .5 Hit 9
    clip Perk .2
    state Idle
    state Walk
    state Attack
    state Perk locked
    Idle -> Walk if Speed > .5
    any -> Attack on Attack
    Attack,Perk -> Idle end
)";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        animator.eventRaised.Subscribe(
            [this](const AnimationEvent& e) { trace += fmt::format("{}{} ", e.name, e.number); });
        // The slash marks a state being left, so it cannot be confused with an event name.
        animator.stateLeft.Subscribe([this](std::string_view state, int) { trace += fmt::format("/{} ", state); });
    }
    // Empties the trace as it reads it, so each check covers only what happened since the one
    // before.
    std::string Heard() { return std::exchange(trace, ""); }

    Node& node = Root().AddChild("fighter");
    Node& arm = node.AddChild("Arm");
    Node& spark = node.AddChild("Spark");
    Animator& animator = node.Add<Animator>(AnimatorDefinition::Parse(fighter));
    std::string trace;
};

TEST_F(AnimatorTest, EachEventFiresOnceAcrossALongFrame) {
    animator.SetTrigger("Attack");
    Frame(0.25);
    Frames(30);
    EXPECT_EQ(Heard(), "/Idle Hit1 Hit2 /Attack ");
    animator.SetFloat("Speed", 1);
    Frame(0.25);
    // Walk loops every 0.1 seconds with its event at the start, so 0.25 seconds cover the starts
    // at 0, 0.1 and 0.2: three steps from a single frame.
    EXPECT_EQ(Heard(), "/Idle Foot0 Foot0 Foot0 ");
}

TEST_F(AnimatorTest, NothingFiresOnceTheNodeIsHiddenAndItComesBackClean) {
    animator.OnEvent("Hit", &node, [&] { node.SetActive(false); });
    animator.SetFloat("Speed", 1);
    animator.Play("Attack");
    Frame(0.25);
    node.SetActive(true);
    Frames(10);
    EXPECT_EQ(Heard(), "/Idle Hit1 ");
    // Speed was 1 before the node was hidden. Had it survived, Idle would have passed into Walk
    // within these ten frames, so the parameters must be reset too.
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnExitListenerMayReplayOrDisableItsAnimator) {
    int exits = 0;
    animator.stateLeft.Subscribe([&](std::string_view state, int) {
        if (state != "Attack") return;
        // The first exit starts Attack again from inside the listener and the second switches the
        // animator off, so the trace holds exactly two rounds.
        ++exits == 1 ? animator.Play("Attack") : animator.SetEnabled(false);
    });
    animator.Play("Attack");
    RunFor(1);
    EXPECT_EQ(Heard(), "/Idle Hit1 Hit2 /Attack /Idle Hit1 Hit2 /Attack ");

    // Starting at half of the clip skips Hit 1 at .2, so only Hit 2 is left to fire once the
    // animator is enabled again.
    animator.Play("Attack", 0, 0.5f);
    RunFor(1);
    EXPECT_EQ(Heard(), "/Idle ") << "a disabled animator stands still";
    animator.SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(Heard(), "Hit2 /Attack ");
}

TEST_F(AnimatorTest, ATriggerWaitsOutALockedStateAndOverridesReplaceClips) {
    animator.OverrideClip("Attack", "Slam");
    animator.Play("Perk");
    animator.SetTrigger("Attack");
    // Perk lasts 0.2 seconds and is locked, so at 0.15 the trigger is still waiting. It is kept
    // until Perk ends and then fires from Idle.
    RunFor(0.15);
    EXPECT_EQ(animator.CurrentState(), "Perk");
    RunFor(1);
    EXPECT_EQ(Heard(), "/Idle /Perk /Idle Hit9 /Attack ");
}

TEST_F(AnimatorTest, ClipsPoseNodesFromTheirRestAndOnlyRealTimeIgnoresThePause) {
    arm.SetLocalPosition({1, 2, 0});
    animator.Play("Attack");
    Frame(0.025);
    // A quarter of the clip is 2.5 on the way from 0 to 10, added to the resting x of 1.
    EXPECT_NEAR(arm.LocalPosition().x, 3.5f, 1e-4f);
    EXPECT_FALSE(spark.IsActive());
    Time::SetScale(0);
    Frame(0.05);
    EXPECT_NEAR(arm.LocalPosition().x, 3.5f, 1e-4f);
    animator.usesRealTime = true;
    Frame(0.05);
    // 0.025 and 0.05 seconds make 0.75 of the clip, past the key at .5 that shows the spark. The
    // paused frame in between counted for nothing.
    EXPECT_TRUE(spark.IsActive());
    Frames(5);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 2, 0));
}

TEST(AnimatorDefinitionTest, MistakesNameTheFileAndTheLine) {
    for (const char* line :
         {"Arm.size 0:1", "Arm.x 0:far", "Arm.x 1:0 0:1", "Arm.x 0:1~wobble", "A -> B end", "event 2 Hit"}) {
        EXPECT_THAT([&] { AnimatorDefinition::Parse(fmt::format("clip A 1\n{}", line), "ox.anim"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("ox.anim: line 2: ")))
            << line;
    }
}

}  // namespace
