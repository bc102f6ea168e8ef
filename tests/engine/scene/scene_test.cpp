/*
 * Runs nodes, components, scenes and routines through single frames and compares the exact order
 * of what happens. Probes and routines append words to one shared trace, and Heard takes what has
 * gathered since it was last asked, so each expectation covers just the steps before it. Frame
 * lengths matter: physics steps come 50 times a second, so the length of a frame decides how many
 * of them it holds.
 */
#include "engine/scene/motion_smoother.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace {

// Writes down the hooks that it hears, and can be told to act in one of them.
struct Probe final : Component {
    Probe(std::string& trace, std::string name, int priority = 0)
        : trace(trace), name(std::move(name)), priority(priority) {}

    // The hook is written down before its action runs, so hooks that the action sets off come
    // after it in the trace. Asking contains first keeps the map from gaining empty actions, which
    // would throw when called.
    void Hear(const std::string& hook) {
        trace += name + hook + " ";
        if (actions.contains(hook)) actions[hook]();
    }
    void OnCreate() override { Hear("Create"); }
    void OnEnable() override { Hear("On"); }
    void OnFirstFrame() override { Hear("First"); }
    void OnPhysicsStep() override { Hear("Step"); }
    void OnFrame() override { Hear("Frame"); }
    void OnLateFrame() override { Hear("Late"); }
    void OnDisable() override { Hear("Off"); }
    void OnDestroy() override { Hear("Destroy"); }
    void OnAppQuit() override { Hear("Quit"); }
    int FirstFramePriority() const override { return priority; }

    std::string& trace;
    std::string name;
    int priority;
    std::map<std::string, Action> actions;
};

class Scene : public WorldTest {
protected:
    Probe& AddProbe(Node& parent, const std::string& name, int priority = 0) {
        return parent.AddChild(name).Add<Probe>(trace, name, priority);
    }
    // Empties the trace as it returns it; called without using the result, it discards what was
    // heard while setting up.
    std::string Heard() { return std::exchange(trace, ""); }

    std::string trace;
};

TEST_F(Scene, HooksRunInOrderAndTheFirstFrameWaitsUntilEnabled) {
    Ref<Probe> screen;
    {
        // While the scope is open no hook runs. When it closes, both probes are created before
        // either is enabled.
        const BuildScope scope;
        screen = AddProbe(Root(), "screen");
        // With priority 1 the manager has its first frame before the screen, though added later,
        // and switches the screen off in time to keep the screen's own first frame from running.
        AddProbe(Root(), "manager", 1).actions["First"] = [&] { screen->SetEnabled(false); };
        EXPECT_EQ(Heard(), "");
    }
    EXPECT_EQ(Heard(), "screenCreate managerCreate screenOn managerOn ");
    // Steps are 0.02 apart, so 0.045 holds two and leaves 0.005. The next frame adds 0.001, which
    // is too little for a third.
    Frame(0.045);
    EXPECT_EQ(Heard(), "managerFirst screenOff managerStep managerStep managerFrame managerLate ");
    screen->SetEnabled(true);
    Frame(0.001);
    EXPECT_EQ(Heard(), "screenOn screenFirst managerFrame screenFrame managerLate screenLate ");
}

TEST_F(Scene, DeferredStartsWaitOneFrameInWhichNothingOfTheNewcomersRuns) {
    AddProbe(Root(), "cover");
    // The cover has its first frame here, so that later traces hold nothing but its regular hooks.
    Frame(0.001);
    Heard();
    AddProbe(Root(), "scene");
    Heard();
    // Applies to the frame that follows: the cover gets its two steps while the scene hears
    // nothing, and the scene starts in the frame after.
    World::Current().DeferStarts();
    Frame(0.045);
    EXPECT_EQ(Heard(), "coverStep coverStep coverFrame coverLate ");
    Frame(0.001);
    EXPECT_EQ(Heard(), "sceneFirst coverFrame sceneFrame coverLate sceneLate ");
}

TEST_F(Scene, ANodeMayHideItselfWhileItIsBeingShown) {
    Probe& parent = AddProbe(Root(), "parent");
    AddProbe(parent.GetNode(), "child");
    parent.GetNode().SetActive(false);
    // The parent hides the node in the middle of showing it. The child has not been enabled by
    // then, so it must hear neither On nor Off.
    parent.actions["On"] = [&] { parent.GetNode().SetActive(false); };
    Heard();
    parent.GetNode().SetActive(true);
    Frame();
    EXPECT_EQ(Heard(), "parentOn parentOff ");
}

TEST_F(Scene, ADestroyedTargetReadsAsEmptyFromTheEndOfTheFrame) {
    Node& parent = Root().AddChild("parent");
    const Ref<Probe> child = AddProbe(parent, "child");
    parent.Destroy();
    // Destroying twice is allowed, and the child still lives through the rest of the frame.
    parent.Destroy();
    EXPECT_TRUE(child);
    Frame(0.001);
    EXPECT_THAT(Heard(), testing::EndsWith("childLate childOff childDestroy "));
    // A component made after the child is gone must not be taken for it by the old Ref.
    AddProbe(Root(), "newcomer");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Hear(""), EmptyRefError);
}

TEST_F(Scene, AThrowingHookIsLoggedAndTheOthersStillRun) {
    AddProbe(Root(), "bad").actions["Frame"] = [] { throw std::runtime_error("boom"); };
    AddProbe(Root(), "good");
    Frame();
    EXPECT_THAT(Heard(), testing::HasSubstr("goodFrame"));
    EXPECT_EQ(Logged("Exception in bad: boom"), 1);
    // Declares the one exception that this test provokes on purpose.
    expectedExceptions = 1;
}

TEST_F(Scene, TransformsFollowTheTreeAlsoWhenHidden) {
    Node& parent = Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetActive(false);
    // A yaw of 90 degrees turns the child's z into x and the scale doubles it, so (0, 0, 1)
    // becomes (2, 0, 0) although the parent is hidden.
    parent.SetLocalRotation(FromYaw(90));
    parent.SetLocalScale(Vec3(2));
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5f);
    // Leaving the parent keeps the place in the world, so that becomes the local position. The
    // child is active again because the hidden parent is no longer above it.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

TEST_F(Scene, ALoadedSceneWaitsForItsActivationAndKeptNodesSurvive) {
    auto& scenes = World::Get<Scenes>();
    scenes.Add({"First", [&](Node& root) {
                    AddProbe(root, "kept").GetNode().KeepAcrossScenes();
                    AddProbe(root, "old");
                }});
    scenes.Add({"Second", [&](Node& root) { AddProbe(root, "new"); }});
    scenes.Load("First");
    Frame();
    // Scenes are numbered from 0 in the order they were added, so this is "Second". It waits
    // through the five frames until activation is allowed.
    scenes.LoadInBackground(1);
    Frames(5);
    EXPECT_EQ(scenes.ActiveName(), "First");
    scenes.AllowActivation();
    Frame();
    // The old scene is gone before the new one is built, and the kept node hears nothing of the
    // change.
    EXPECT_THAT(Heard(), testing::EndsWith("oldOff oldDestroy newCreate newOn "));
    world->Shutdown();
    // Each stage of the shutdown goes through all nodes before the next begins: quit, then off,
    // then destroy.
    EXPECT_EQ(Heard(), "keptQuit newQuit keptOff newOff keptDestroy newDestroy ");
}

TEST_F(Scene, ASceneThatCannotBeBuiltStopsTheWorldWithoutQuitHooks) {
    AddProbe(Root(), "kept").GetNode().KeepAcrossScenes();
    World::Get<Scenes>().Add({"Broken", [](Node&) { throw std::runtime_error("no table"); }});
    World::Get<Scenes>().Load("Broken");
    // The scene is built in this frame and its exception stops the world. From then on neither a
    // frame nor the shutdown reaches the kept probe.
    Frame();
    Heard();
    Frame();
    world->Shutdown();
    EXPECT_EQ(world->Failure(), "no table");
    EXPECT_EQ(Heard(), "");
}

TEST_F(Scene, ASteppedNodeIsDrawnMovingEvenlyWithoutLogicSeeingIt) {
    Probe& mover = AddProbe(Root(), "mover");
    Node& node = mover.GetNode();
    node.Add<MotionSmoother>();
    mover.actions["Step"] = [&] { node.SetLocalPosition(node.LocalPosition() + Vec3(1, 0, 0)); };
    Frames(3);
    std::vector<float> drawn;
    for (int i = 0; i < 12; ++i) {
        Frame();
        // The smoothed place exists within Draw alone. Outside it the node is at a whole number,
        // since it moves by 1 a step.
        world->Draw([&] { drawn.push_back(node.Position().x); });
        EXPECT_EQ(node.Position().x, std::round(node.Position().x));
    }
    // 50 steps of 1 are spread over 60 frames, so the drawn place has to advance by 5/6 each
    // frame, even in frames without a step.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 50.0f / 60, 1e-3f);
}

class Routines : public Scene {
protected:
    // Writes "<" when it starts and ">" when its wait is over. The text is taken by value because
    // the routine outlives the call that made it.
    Routine Note(std::string text, Wait wait) {
        trace += text + "< ";
        co_await wait;
        trace += text + "> ";
    }

    Component& owner = Root().AddChild("owner").Add<Component>();
    RoutineHandle handle;
};

TEST_F(Routines, AtTimeScaleZeroOnlyFrameAndRealWaitsGoOn) {
    Time::SetScale(0);
    owner.StartRoutine(Note("scaled", Seconds(0.5f)));
    owner.StartRoutine(Note("step", NextPhysicsStep()));
    owner.StartRoutine(Note("real", RealSeconds(0.5f)));
    owner.StartRoutine(Note("end", EndOfFrame()));
    owner.StartRoutine(Note("frame", NextFrame()));
    owner.StartRoutine(Note("ready", Until([] { return true; })));
    // A routine runs at once up to its first wait, and a condition that already holds does not
    // make it wait at all.
    EXPECT_EQ(Heard(), "scaled< step< real< end< frame< ready< ready> ");
    // 29 frames are 0.483 seconds, just short of the real wait of 0.5; the 30th completes it.
    Frames(29);
    EXPECT_EQ(Heard(), "frame> end> ");
    Frame();
    EXPECT_EQ(Heard(), "real> ");
    Time::SetScale(1);
    Frames(30);
    EXPECT_EQ(Heard(), "step> scaled> ");
}

TEST_F(Routines, HidingStopsThemButDisablingDoesNot) {
    owner.StartRoutine(Note("a", NextFrame()));
    // The disabled owner still lets "a" finish and can even start "b".
    owner.SetEnabled(false);
    Frame();
    handle = owner.StartRoutine(Note("b", NextFrame()));
    owner.GetNode().SetActive(false);
    // Started while the node is hidden, "c" never gets as far as its first mark. Showing the node
    // again does not bring back "b" either.
    owner.StartRoutine(Note("c", NextFrame()));
    owner.GetNode().SetActive(true);
    Frames(2);
    EXPECT_EQ(Heard(), "a< a> b< ");
    EXPECT_FALSE(handle.IsRunning());
}

// The handle is taken by reference because it is assigned after StartRoutine returns; by the end
// of the wait it refers to this routine's own chain. Stop does not cut the running code short, so
// the line after it still runs.
Routine StopSelf(RoutineHandle& handle, std::string& trace) {
    co_await NextFrame();
    handle.Stop();
    trace += "stopped ";
}

Routine Nest(Routine inner, std::string& trace) {
    co_await inner;
    trace += "outer ";
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine Await(RoutineHandle other, std::string& trace) {
    co_await other;
    trace += "waiter ";
}

// The first Nest never writes "outer", as it is stopped with its inner routine. The one awaiting
// the handle goes on, since a stop counts as an end, and the last Nest shows the ordinary course.
TEST_F(Routines, OneThatStopsItselfTakesItsCallersWithIt) {
    handle = owner.StartRoutine(Nest(StopSelf(handle, trace), trace));
    owner.StartRoutine(Await(handle, trace));
    owner.StartRoutine(Nest(Note("inner", NextFrame()), trace));
    Frames(3);
    EXPECT_EQ(Heard(), "inner< stopped waiter inner> outer ");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
    // The exception passes through Nest, which therefore never writes "outer", and ends the whole
    // chain behind the handle.
    handle = owner.StartRoutine(Nest(Throw(), trace));
    owner.StartRoutine(Note("other", NextFrame()));
    Frames(2);
    EXPECT_EQ(Heard(), "other< other> ");
    EXPECT_FALSE(handle.IsRunning());
    expectedExceptions = 1;
}

}  // namespace
