/*
 * Exercises deferred calls, keyed routines, pools, the state machine, smoothing and the readers of
 * dates and tables. Many tests let callbacks append marks to the shared text said, so comparing
 * one string proves what ran, how often and in which order. Routines belong to host or to a global
 * runner, and move on only when a test advances the frames.
 */
#include "core/util/consts.h"
#include "core/util/coroutine_extensions.h"
#include "core/util/coroutine_runner.h"
#include "core/util/csv.h"
#include "core/util/keyed_object_pool.h"
#include "core/util/math_utilities.h"
#include "core/util/object_pool.h"
#include "core/util/state_machine.h"
#include "core/util/time_texts.h"
#include "support/data_overlay.h"

namespace {

namespace Later = CoroutineExtensions;
namespace Runner = Tolvane::CoroutineRunner;
using testing::ElementsAre;

class Thing final : public Component {};

class UtilityLibrary : public WorldTest {
protected:
    // Makes a callback that adds the word to said. It keeps only the pointer, so the word has to
    // outlive the callback, as a literal does.
    Action Say(const char* word) {
        return [this, word] { said += word; };
    }

    // This runs during construction, so the base class must already have a world with a root by
    // then.
    Thing& host = Root().AddChild("Host").Add<Thing>();
    std::string said;
};

TEST_F(UtilityLibrary, DeferredCallsComeWhenTheyAreDue) {
    CustomYieldable gate;
    // A delay of zero runs within the call itself, which is why said holds "a" before any frame
    // has passed.
    BraskUtils::WaitToExecute(host, 0, Say("a"));
    // It is requested before "b" but due a frame later, so the order of the letters follows the
    // due times and not the order of the calls.
    BraskUtils::ExecuteAfterFrames(host, 2, Say("c"));
    Later::NextFrame(host, Say("b"));
    // The condition never holds, so the time limit of 0.2 seconds is what brings "d".
    BraskUtils::ExecuteOnConditionOrAfterTime(
        host, [] { return false; }, 0.2f, Say("d"));
    Later::WaitAll(host, Say("e"), CompositeYieldInstruction(&gate));
    Later::StartGlobalCoroutine(Later::DelayedCallbackRoutine(0.1f, Say("stopped")));
    // The global routine is stopped before its 0.1 seconds are over, so its word never appears.
    // The routines on host carry on.
    Later::StopAllGlobalCoroutines();
    EXPECT_EQ(said, "a");
    RunFor(0.5);
    EXPECT_EQ(said, "abcd");
    gate.Complete();
    Frame();
    EXPECT_EQ(said, "abcde");
    EXPECT_THROW(Later::ConditionCallback(host, nullptr, {}), std::invalid_argument);
}

TEST_F(UtilityLibrary, TransitionsEndOnOneAndALoopOfNoLengthDoesNotHang) {
    Frame();
    std::vector<float> shares;
    // A frame of a sixtieth of a second is 0.0167 / 0.04 = 0.42 of the way and two are 0.83. The
    // third would be 1.25 and is held to exactly 1, after which "done" follows.
    Later::TransitionCallback(
        host, 0.04f, [&](float share) { shares.push_back(share); }, Say("done"));
    int cycles = 0;
    Later::TransitionLoopCallback(host, 0, [&](float) { ++cycles; });
    Frames(5);
    EXPECT_THAT(shares, ElementsAre(testing::FloatNear(0.42f, 0.01f), testing::FloatNear(0.83f, 0.01f), 1.0f));
    EXPECT_EQ(said, "done");
    // The loop calls back once as it starts and once in each of the five frames, since a cycle
    // without length still waits for the next frame.
    EXPECT_EQ(cycles, 6);
}

TEST_F(UtilityLibrary, AKeyHasOneRoutineAtATime) {
    Runner::StartRegisteredCoroutine("key", Later::NextFrameRoutine(Say("first")));
    // A second start under a taken key replaces the routine that holds it. With the last argument
    // set to true it throws instead, and the routine already running is left alone.
    Runner::StartRegisteredCoroutine("key", Later::NextFrameRoutine(Say("second")));
    EXPECT_THROW(Runner::StartRegisteredCoroutine("key", Later::NextFrameRoutine(Say("third")), true),
                 std::runtime_error);
    Frames(2);
    EXPECT_EQ(said, "second");
    // A routine that has run to its end gives its key back, so there is nothing left to stop.
    EXPECT_FALSE(Runner::StopRegisteredCoroutine("key"));

    // A transition of no length ends while it is being started, and its key must not stay behind
    // as taken.
    Runner::StartRegisteredCoroutine("key", Later::TransitionCallbackRoutine(0, {}, {}));
    EXPECT_FALSE(Runner::HasRegisteredCoroutine("key"));

    const RoutineHandle handle = Runner::StartRegisteredCoroutine("key", Later::NextFrameRoutine(Say("stopped")));
    Runner::StopCoroutine(handle);
    Frames(2);
    EXPECT_EQ(said, "second");
    EXPECT_TRUE(Runner::StopRegisteredCoroutine("key")) << "stopping the routine leaves its key taken";
}

TEST_F(UtilityLibrary, APoolReusesItemsUpToItsLimitAndReplacesDestroyedOnes) {
    auto pool = Tolvane::CreateMonoPool<Thing>([](Node& node) { node.Add<Thing>(); }, nullptr, 2);
    const Ref<Thing> x = pool.GetNextItem();
    const Ref<Thing> y = pool.GetNextItem();
    // Both items are out and the limit is 2, so the caller gets an empty reference and has to
    // check for it.
    EXPECT_FALSE(pool.GetNextItem());
    EXPECT_EQ(Logged("maximum size of 2"), 1);
    EXPECT_TRUE(pool.ReturnItem(x));
    EXPECT_FALSE(pool.ReturnItem(x));
    EXPECT_FALSE(x->GetNode().IsActive());
    // Indexes cover the items in use only. With x returned, y moves to 0 and index 1 is out of
    // range.
    EXPECT_TRUE(pool[0] == y);
    EXPECT_THROW(pool[1], std::out_of_range);
    EXPECT_TRUE(pool.GetNextItem() == x);

    // The destroyed item no longer counts towards the limit, so the next request makes a new one
    // and two are alive again.
    y->GetNode().Destroy();
    Frame();
    EXPECT_TRUE(pool.GetNextItem());
    EXPECT_EQ(pool.AliveObjects(), 2);
    pool.ResetPool(true);
    Frame();
    EXPECT_FALSE(x);
}

TEST_F(UtilityLibrary, APoolKeepsItsItemsInUseAtTheFront) {
    using Item = std::shared_ptr<char>;
    char next = 'x';
    // Every callback writes its sign and the item's letter: * for created, + for handed out, - for
    // returned and ~ for destroyed.
    const auto tell = [this](char sign) { return [this, sign](const Item& item) { said += {sign, *item}; }; };
    Tolvane::ObjectPool<Item> pool([&] { return std::make_shared<char>(next++); }, tell('+'), tell('-'), tell('~'));
    pool.OnCreated.Subscribe(tell('*'));
    const Item x = pool.GetNextItem();
    const Item y = pool.GetNextItem();
    const Item z = pool.GetNextItem();
    EXPECT_EQ(said, "*x+x*y+y*z+z");

    said.clear();
    // The last item in use takes the place of the returned one, so x, y, z becomes z, y with x
    // idle behind them. Holding an index or counting on the order across a return does not work.
    EXPECT_TRUE(pool.ReturnItem(x));
    EXPECT_FALSE(pool.ReturnItem(x));
    // Items are matched by identity, so another pointer to an equal letter is refused.
    EXPECT_FALSE(pool.ReturnItem(std::make_shared<char>('x')));
    EXPECT_EQ(pool.AliveObjects(), 2);
    EXPECT_TRUE(pool[0] == z && pool[1] == y);
    EXPECT_TRUE(pool.Find([](const Item& item) { return *item == 'y'; }) == y);
    EXPECT_EQ(pool.FindIndex([](const Item& item) { return *item == 'x'; }), -1) << "idle";

    // Items in use are returned before they are destroyed, while the idle x is only destroyed. The
    // next letter after z in ASCII is the brace.
    pool.ResetPool(true);
    EXPECT_EQ(said, "-x-z~z-y~y~x") << "the returned x is idle at the back";
    EXPECT_EQ(*pool.GetNextItem(), '{') << "a fresh item after the pool was emptied";

    EXPECT_THROW(Tolvane::ObjectPool<Item>(nullptr), std::invalid_argument);
    Tolvane::ObjectPool<Item> barren([] { return Item(); });
    EXPECT_THROW(barren.GetNextItem(), std::runtime_error);
}

TEST_F(UtilityLibrary, AKeyedPoolGrowsWhenEveryInstanceIsShown) {
    auto& pool = host.GetNode().Add<ObjectPool<Thing>>();
    pool.basePoolSize = 2;
    pool.increaseByAtCapacity = 3;
    // index and items are read side by side: key 7 belongs to the first maker. Both have to be
    // filled before Initialise.
    pool.index = {7};
    pool.items = {[](Node& node) { node.Add<Thing>(); }};
    pool.Initialise();
    // An instance counts as taken once its node is active. The third request finds both of the
    // first two shown, so the pool grows by 3 to 5.
    for (int i = 0; i < 3; ++i) pool.GetItemFromPool(7)->GetNode().SetActive(true);
    EXPECT_EQ(host.GetNode().Children().size(), 5U);
    EXPECT_FALSE(pool.GetItemFromPool(8));
}

TEST_F(UtilityLibrary, AStateMayHandOverAsItIsEntered) {
    // The machine works with pointers to the states, so they are declared before it and outlive
    // it.
    const Tolvane::State rest{[&](auto&) { said += "+rest"; }, {}, [&](auto&) { said += "-rest"; }};
    const Tolvane::State start{
        [&](auto& machine) { machine.ChangeState(&rest); }, {}, [&](auto&) { said += "-start"; }};
    Tolvane::StateMachine machine(&start);
    Frame(0.02);
    machine.Update();
    // With false, changing to the current state does nothing: the time spent and the previous
    // state stay. Without it the state is left and entered again, which adds "-rest+rest".
    machine.ChangeState(&rest, false);
    EXPECT_NEAR(machine.TimeSpentInCurrentState(), 0.02f, 1e-4f);
    EXPECT_EQ(machine.PreviousState(), &start);
    machine.ChangeState(&rest);
    EXPECT_EQ(said, "-start+rest-rest+rest");
}

TEST_F(UtilityLibrary, SmoothsAndAttenuates) {
    using namespace TLUtils::Math;
    // The share covered is 1 - (1 - d)^t, with t as the third argument and d as the last. Here
    // that is 1 - 0.5^0.5 = 0.293 of 10. With d = 1 the target is reached whatever the positive
    // time.
    EXPECT_NEAR(ExponentialDecayLerp(0.0f, 10.0f, 0.5f, 0.5f), 2.93f, 0.01f);
    // The short way from 350 to 10 is 20 degrees, so halfway is 360, which is not wrapped to 0.
    EXPECT_FLOAT_EQ(ExponentialDecayLerpAngle(350, 10, 1, 0.5f), 360);
    // A negated quaternion is the same rotation, so the blend must still take the short way and
    // pass 45 degrees.
    EXPECT_NEAR(AngleBetween(ExponentialDecayLerp(Quat(), -FromYaw(90), 1, 0.5f), FromYaw(45)), 0, 0.1f);
    // Halfway along the arc both parts are 0.7071, where a straight line would give 0.5.
    EXPECT_NEAR(ExponentialDecaySlerp({1, 0}, {0, 1}, 1, 0.5f).y, 0.7071f, 1e-3f);
    EXPECT_FLOAT_EQ(ExponentialDecayLerp(0.0f, 10.0f, 0.1f, 1), 10);
    EXPECT_FLOAT_EQ(Attenuation_RadiusFalloff(1, 0, {}, Axis::up), 0.25f);
    EXPECT_FLOAT_EQ(Attenuation_InnerOuterRadiusFalloff(3, 1, 0.5f, {}, Axis::up), 1) << "at the inner radius";
    EXPECT_GT(Attenuation_InnerOuterRadiusFalloff(3, 1, 0.5f, {}, {}), 1) << "within it";
    // The dot product of (3, 4) and (2, 0) is 6. With false it is divided by the second vector's
    // length of 2, and with true it is left as it is.
    EXPECT_FLOAT_EQ(ScalarProjection(3, 4, 2, 0, false), 3);
    EXPECT_FLOAT_EQ(ScalarProjection(3, 4, 2, 0, true), 6);
    EXPECT_EQ(TLUtils::Consts::backwardsRot * Axis::forward, TLUtils::Consts::Vec3Backwards);
}

TEST_F(UtilityLibrary, ReadsDatesAndTablesOfExactlyTheirForm) {
    using namespace Tolvane::TimeUtils;
    const DateTime date(2021, 3, 5, 14, 7, 9);
    EXPECT_EQ(SerialiseDateTime(date), "05/03/2021 14:07:09");
    EXPECT_EQ(ParseDateTime("05/03/2021 14:07:09"), date);
    // A wrong layout, a day that does not exist and wrong separators all give DEFAULT without
    // throwing, whereas StringToTime throws on text it cannot read.
    for (const char* bad : {"2021-03-05", "31/02/2021 14:07:09", "05-03-2021 14:07:09"})
        EXPECT_EQ(ParseDateTime(bad), DEFAULT) << bad;
    EXPECT_EQ(TLUtils::Other::StringToTime("2021-03-05-14-07-09"), date);
    EXPECT_THROW(TLUtils::Other::StringToTime("soon"), std::invalid_argument);
    EXPECT_EQ(TLUtils::Other::TimeToDynamicString(TimeSpan::FromSeconds(86400 + 309)), "05m 09s");

    const DataOverlay data;
    // The heading is not returned, the carriage return is cut from the cells, and the blank end of
    // the text gives one row with one empty cell. A table with only a heading gives no result.
    data.Write("full.csv", "head\na,b\r\n\n\r\n");
    data.Write("bare.csv", "head\n");
    EXPECT_EQ(TLUtils::CSV::PopulateFromCSV("full.csv", false), (TLUtils::CSV::Rows{{"a", "b"}, {""}}));
    EXPECT_FALSE(TLUtils::CSV::PopulateFromCSV("bare.csv"));
}

}  // namespace
