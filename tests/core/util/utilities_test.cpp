/*
 * Tries out the smaller helpers on their own, without booting the game: results and streams that
 * arrive later, weighted picks, list and node helpers, scrolling and the kind of device. The
 * asynchronous tests step the world by single frames and record values in a list, so one
 * comparison covers what was heard and in which order. Several others run a table of cases, with
 * the expected answer beside each input.
 */
#include "core/util/async_callback_queue.h"
#include "core/util/async_stream.h"
#include "core/util/collections.h"
#include "core/util/device_aspect.h"
#include "core/util/interface_utilities.h"
#include "core/util/transforms.h"
#include "core/util/waits.h"
#include "core/util/weighted_choice.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "platform/settings.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

using Utilities = WorldTest;

// Sets done only after the pair and then the result alone have stopped waiting, so an error must
// end both waits without throwing out of the routine. The result is a copy that shares its state
// with the caller's, while signal and done are bare pointers that must outlive the routine.
Routine WaitForBoth(AsyncResult<int> result, const CustomYieldable* signal, bool* done) {
    const CompositeYieldInstruction both(&result, signal);
    co_await both;
    co_await result;
    *done = true;
}

}  // namespace

TEST_F(Utilities, AResultCallsBackOnceAndItsSubscribersEveryTime) {
    std::vector<int> heard;
    const AsyncResult<int> result;
    result.OnComplete([&](int value) { heard.push_back(value); });
    result.SubscribeToCompleted([&](int value) { heard.push_back(-value); });
    auto task = result.Task();
    // The OnComplete callback hears the 1 and is then spent, while the subscriber hears both
    // values as -1 and -2. The callback added afterwards is called at once with the latest value,
    // 2, and records 20. The task keeps the first value.
    result.Complete(1).Complete(2);
    result.OnComplete([&](int value) { heard.push_back(value * 10); });
    EXPECT_THAT(heard, ElementsAre(1, -1, -2, 20));
    EXPECT_EQ(task.get(), 1);
}

TEST_F(Utilities, AnErrorEndsAWaitAndACancellationDoesNot) {
    const AsyncResult<int> result;
    CustomYieldable signal;
    bool done = false;
    int errors = 0;
    result.OnComplete([](int) { ADD_FAILURE(); }).OnError([&](std::exception_ptr) { ++errors; });
    Root().AddChild("Waiter").Add<Component>().StartRoutine(WaitForBoth(result, &signal, &done));
    signal.Complete();
    // The signal has come, so only the result holds the routine now. Cancelling does not release
    // it, and an error reported after the cancellation still gets through.
    result.Cancel();
    Frames(2);
    EXPECT_FALSE(done);
    result.Error(std::make_exception_ptr(std::runtime_error("no")));
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(errors, 1);
}

TEST_F(Utilities, ACancelledStreamStillCounts) {
    AsyncStream<int> stream;
    std::vector<int> heard;
    stream.OnResult.Subscribe([&](int value) { heard.push_back(value); });
    stream.OnResultsCount.Subscribe([&](int count) { heard.push_back(-count); });
    stream.Push(1);
    // The 2 pushed after this is dropped, but the count of 3 is still passed on and recorded as
    // -3.
    stream.Cancel();
    stream.Push(2);
    stream.SetResultsCount(3);
    EXPECT_THAT(heard, ElementsAre(1, -3));
}

TEST_F(Utilities, AQueueStartsOneStepAFrameAndFoldsTheResults) {
    AsyncCallbackQueue<int> queue;
    std::vector<int> frames;
    for (const int value : {1, 2, 3}) {
        // The step runs in a later frame, when the loop variable is gone, so value is captured by
        // copy.
        queue.Enqueue([&frames, value] {
            frames.push_back(Time::Frame());
            return AsyncResult<int>::AlreadyCompleted(value);
        });
    }
    const auto sum = queue.OnComplete(std::plus());
    // The steps run in frames 0, 1 and 2, so after two frames one is outstanding. The third
    // completes the fold, 1 + 2 + 3 = 6.
    Frames(2);
    EXPECT_FALSE(sum.IsCompleted());
    Frame();
    EXPECT_EQ(sum.Result(), 6);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2));
}

TEST_F(Utilities, AWeightedPickFindsTheRangeUnderTheSelection) {
    // Weights 1, 2 and 1 add up to 4, which gives the ranges 0 to 0.25, 0.25 to 0.75 and 0.75 to
    // 1. A selection on a border belongs to the range that starts there, so 0.75 picks 2 and 1
    // picks nothing. Weights that add up to zero, a negative weight and an empty list pick nothing
    // either.
    const struct {
        std::vector<float> weights;
        float selection;
        std::optional<int> picked;
    } cases[] = {{{1, 2, 1}, 0, 0},  {{1, 2, 1}, 0.3f, 1}, {{1, 2, 1}, 0.75f, 2},
                 {{1, 2, 1}, 1, {}}, {{0, 0}, 0.5f, {}},   {{1, -1, 1}, 0.5f, {}},
                 {{}, 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(BraskUtils::GetWeightedIndex(c.weights, std::identity(), c.selection), c.picked);

    // A drawn 1.0 must still pick the last entry, unlike a selection of 1 that is passed in.
    // Adding 0.7 many times gathers rounding errors, so many lengths are tried.
    world->SetGenerator(std::make_unique<FixedRandom>(1.0));
    for (int count = 1; count < 60; ++count) {
        EXPECT_EQ(BraskUtils::GetWeightedIndex(std::vector(count, 0.7f), std::identity()), count - 1);
    }
}

TEST_F(Utilities, AWeightIsCachedOnlyOnceItIsKnown) {
    int asked = 0;
    // The function returns whether the weight is final. The first call gives 1 and false, so the
    // value is used but not stored; the second gives 2 and true, and the third request is answered
    // from the cache.
    Tolvane::WeightCache<int> cache([&](int, float& weight) { return (weight = static_cast<float>(++asked)) > 1; });
    const std::vector weights{cache.GetItemWeight(7), cache.GetItemWeight(7), cache.GetItemWeight(7)};
    EXPECT_THAT(weights, ElementsAre(1, 2, 2));
}

TEST_F(Utilities, CollectionHelpers) {
    std::vector list{3, 0, 3, 1};
    BraskUtils::Shuffle(list);
    TLUtils::Other::ShuffleArray(list);
    std::map<int, int> counts;
    TLUtils::Other::CountArrayFrequencies(list, counts);
    EXPECT_EQ(counts, (std::map<int, int>{{0, 1}, {1, 1}, {3, 2}}));
    PanelManagerExtensions::QuickRemove(list, 0);
    ArrayHelper::DeleteArrayElement(list, 3);
    // This exact order relies on the shuffles above giving the same result in each run, so another
    // random draw before them can change it.
    EXPECT_THAT(list, ElementsAre(3, 1, 3));

    // The key that occurs twice keeps its last value, 3, and the null key is left out with a
    // complaint that names its index. The keys point into list, which must not be resized while
    // they are in use.
    const std::vector<Tolvane::GenericMapping<const int*, int>> mappings{{&list[0], 1}, {nullptr, 2}, {&list[0], 3}};
    EXPECT_THAT(Tolvane::GeneicMappingUtility::ToDictionary(mappings), ElementsAre(testing::Pair(&list[0], 3)));
    EXPECT_EQ(Logged("Invalid key value at index 1"), 1);
}

TEST_F(Utilities, TheShallowestNodeOfANameIsFound) {
    Node& menu = Root().AddChild("Menu");
    // This Hint comes first in a walk that goes down branch by branch, but lies one level deeper.
    // The one under Popups wins although it is inactive.
    menu.AddChild("A").AddChild("Deep").AddChild("Hint");
    menu.AddChild("Popups").AddChild("Hint").SetActive(false);
    EXPECT_EQ(TLUtils::Transforms::GetFullName(TLUtils::Transforms::FindChildRecursive(menu, "Hint")),
              "Menu/Popups/Hint");
}

TEST_F(Utilities, CentringAnElementLeavesNoEmptyBand) {
    Node& canvas = Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    Widget& viewport = Widget::Create(canvas, "View").SetSize({100, 400});
    auto& scroll = viewport.GetNode().Add<ScrollView>();
    scroll.content = Widget::Create(viewport.GetNode(), "Content").SetSize({100, 1000}).Pin(Anchor::top);
    Widget& element = Widget::Create(scroll.content->GetNode(), "Element").SetSize({100, 100});
    // The view is 400 high and the content 1000, so an element at -100 can be brought to the
    // middle. One at 450 lies 50 below the content's top edge; with that edge held at the top of
    // the view, it ends at 200 - 50 = 150. The bottom mirrors this.
    for (const auto& [fromMiddle, inView] : {std::pair(-100.0f, 0.0f), {450.0f, 150.0f}, {-450.0f, -150.0f}}) {
        BraskUtils::CenterScrollElement(scroll, element.SetPosition({0, fromMiddle}));
        EXPECT_NEAR(viewport.FromScreen(element.ScreenPosition()).y, inView, 0.01f);
    }
}

TEST_F(Utilities, ATabletIsLargeAndSquarish) {
    using enum DeviceAspect::DeviceAspectType;
    using enum AspectRatio::Ratios;
    // Size is the diagonal in inches: 800 by 1280 has about 1509 pixels, which is 7.1 inches at
    // 213 dpi but 4.7 at 320. A long, narrow screen stays a phone even at 25.8 inches. The square
    // case has no usable dpi and still counts as a tablet.
    const struct {
        int width, height;
        float dpi;
        DeviceAspect::DeviceAspectType type;
        AspectRatio::Ratios ratio;
    } cases[] = {{2048, 1536, 264, Tablet, Landscape_4_3}, {1080, 2340, 100, Phone, Portrait_195_9},
                 {800, 1280, 213, Tablet, Portrait_16_10}, {800, 1280, 320, Phone, Portrait_16_10},
                 {900, 900, 0, Tablet, Portrait_4_3},      {2300, 1000, 100, Phone, Undefined}};
    for (const auto& c : cases) {
        NewWorld();
        Settings::Current().device = {.screenWidth = c.width, .screenHeight = c.height, .dpi = c.dpi};
        EXPECT_EQ(DeviceAspect::GetDeviceType(), c.type) << c.width << " at " << c.dpi;
        EXPECT_EQ(AspectRatio::Ratio(), c.ratio) << c.width;
    }
}
