/*
 * Drives buttons, scrolling lists, colour variants, the full-screen fade and the hints through
 * taps, touches and simulated time, then checks what a player would see. The button and list tests
 * share a fixture that builds widgets under one screen node and counts finished bounces; the fade
 * test borrows that counter for its own callback. Results that come from an animation are checked
 * after running frames or seconds. The hints use another fixture, since they must outlast a change
 * of world.
 */
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/colors/color_variant_manager.h"
#include "ui/guidance/mini_ftue.h"
#include "ui/interface_test.h"
#include "ui/layers/fullscreen_transition.h"
#include "ui/widgets/scroll_shrink.h"
#include "ui/widgets/scroll_shrink_item.h"
#include "ui/widgets/scroll_snap.h"
#include "ui/widgets/super_button.h"

namespace {

using testing::ElementsAre;

class GameWidgets : public InterfaceTest {
protected:
    // The new button reports to the fixture's one counter, so a test with two buttons reads their
    // sum, and it does so when the bounce ends, not at the tap.
    SuperButton& AddButton(float x) {
        auto& button = Widget::Create(screen, "Button")
                           .SetSize({200, 200})
                           .Pin(Anchor::centre, {x, 0})
                           .GetNode()
                           .Add<SuperButton>();
        button.onAnimFinish.Subscribe([this] { ++actions; });
        return button;
    }

    // Six elements, 300 wide and 20 apart, in a window 740 wide whose middle the first one is in.
    ScrollView& AddList() {
        auto& list = Widget::Create(screen, "List").SetSize({740, 400}).Pin(Anchor::centre).GetNode().Add<ScrollView>();
        list.horizontal = list.centresEnds = true;
        list.vertical = false;
        list.content = Widget::Create(list.GetNode(), "Content").PinX(0.0f);
        Node& content = list.content->GetNode();
        // Element 0 has its middle at 220 + 150 = 370, half of 740, so it is centred at content
        // position 0. Elements are 300 + 20 = 320 apart, so element i is centred at -320 * i.
        content.Add<RowLayout>().SetSpacing(20).SetPadding({220, 0});
        for (int i = 0; i < 6; ++i) Widget::Create(content, "Element").SetWidth(300).GetNode().Add<ScrollShrinkItem>();
        return list;
    }
    static float ScaleOf(const ScrollView& list, int element) {
        return list.content->GetNode().Children().at(element)->LocalScale().x;
    }

    Node& screen = AddEntityNode(Root(), "Screen");
    int actions = 0;
};

TEST_F(GameWidgets, HastyTapsStartOnlyOneThing) {
    SuperButton& first = AddButton(-200);
    SuperButton& second = AddButton(200);
    Tap(first);
    EXPECT_EQ(actions, 0) << "the action waits for the bounce";
    // These taps land on the other button while the first is still bouncing. If each button kept a
    // lock of its own, the second would act too and the count would be 2.
    for (int tap = 0; tap < 4; ++tap) {
        Frames(4);
        Tap(second);
    }
    RunFor(1);
    EXPECT_EQ(actions, 1);
    Tap(second);
    RunFor(1);
    EXPECT_EQ(actions, 2);
}

TEST_F(GameWidgets, TheButtonLockEndsWhileTheGameIsPaused) {
    SuperButton& pause = AddButton(-200);
    pause.onAnimFinish.Subscribe([] { Time::SetScale(0); });
    SuperButton& resume = AddButton(200);
    // The first bounce ends by setting the time scale to 0. A bounce or a lock that ran on scaled
    // time would then stand still, and the second action would not come.
    resume.usesRealTime = true;
    for (const SuperButton* button : {&pause, &resume}) {
        Tap(*button);
        RunFor(1);
    }
    EXPECT_EQ(actions, 2);
}

TEST_F(GameWidgets, AButtonHiddenInMidBounceNeverActs) {
    SuperButton& button = AddButton(0);
    Tap(button);
    EXPECT_GT(button.GetNode().LocalScale().x, 1.1f);
    // Hiding must drop the bounce and restore the scale, or the button would come back swollen and
    // still act within the next second.
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    RunFor(1);
    EXPECT_EQ(button.GetNode().LocalScale().x, 1.0f);

    button.SetInteractable(false);
    // A direct call goes past the pointer handling, so the button itself has to refuse it.
    button.OnClick();
    RunFor(1);
    EXPECT_EQ(actions, 0);
}

TEST_F(GameWidgets, ACarouselSettlesOnTheNearestElement) {
    ScrollView& list = AddList();
    auto& snap = list.GetNode().Add<ScrollSnap>();
    snap.buttonScroll = list;
    snap.buttonHolder = list.content;
    snap.horizontalLayout = list.content->GetNode().Get<RowLayout>();
    std::vector<int> selected;
    std::vector<int> left;
    snap.Refresh(
        3, [&](int i) { selected.push_back(i); }, [&](int i) { left.push_back(i); });
    EXPECT_EQ(list.content->Position().x, -960);

    const auto pointAt = [&](float x) { return list.Viewport().ToScreen({x, 0}); };
    Touch(TouchPhase::Began, pointAt(-100));
    // The finger travels 260 to the right, which takes the content from -960 to about -700. That
    // is 60 from element 2 at -640 but 260 from element 3.
    for (float x = -100; x <= 160; x += 10) Touch(TouchPhase::Moved, pointAt(x));
    Touch(TouchPhase::Ended, pointAt(160));
    RunFor(2);
    EXPECT_EQ(list.content->Position().x, -640);
    EXPECT_THAT(selected, ElementsAre(3, 2, 2));
    EXPECT_THAT(left, ElementsAre(3));
    EXPECT_FLOAT_EQ(ScaleOf(list, 2), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(list, 3), 0.7f);
}

TEST_F(GameWidgets, ElementsShrinkTowardsTheEdgeOfTheirList) {
    ScrollView& list = AddList();
    list.GetNode().Add<ScrollShrink>().minScale = 0.2f;
    Frame();
    EXPECT_NEAR(ScaleOf(list, 0), 1.0f, 0.001f);
    // In the layout element 1 spans 540 to 840 and crosses the window's edge at 740, so it is
    // partly shrunk. Element 2 begins at 860, wholly outside, and stays at minScale.
    EXPECT_NEAR(ScaleOf(list, 1), 0.5f, 0.001f);
    EXPECT_NEAR(ScaleOf(list, 2), 0.2f, 0.001f);
}

TEST_F(GameWidgets, AMissingColourVariantKeepsTheColour) {
    constexpr Color red{1, 0, 0};
    constexpr Color blue{0, 0, 1};
    const Node& node = Instantiate(screen, "Frame", [&](Node& frame) {
        frame.Add<Image>();
        frame.Add<ImageColorVariant>().variants = {red, blue};
    });
    EXPECT_EQ(node.Get<Image>()->color, red);
    // Index 1 picks blue. Index 2 is past the end of the two variants, so blue stays and one
    // message is logged.
    for (const int index : {1, 2}) {
        ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, index);
        EXPECT_EQ(node.Get<Image>()->color, blue);
    }
    EXPECT_EQ(Logged("has no colour variant 2"), 1);
}

TEST_F(GameWidgets, AColourVariantIsListedOnceHoweverOftenItIsShown) {
    constexpr Color green{0, 1, 0};
    Node& node = Instantiate(screen, "Frame", [&](Node& frame) {
        frame.Add<Image>();
        frame.Add<ImageColorVariant>().variants = {{}, {}, green};
    });
    node.SetActive(false);
    node.SetActive(true);
    ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, 2);
    EXPECT_EQ(node.Get<Image>()->color, green);

    auto& variant = *node.Get<ImageColorVariant>();
    for (const bool listed : {true, false}) {
        // The first removal succeeds and the second finds nothing, so showing the node again added
        // no second entry.
        EXPECT_EQ(ColorVariantManager::UnregisterColorVariant(ColorVariantCategories::GemColorTypes, variant), listed);
    }
}

TEST_F(GameWidgets, ANewFadeReplacesTheOneThatIsRunning) {
    Instantiate(Root(), "Fade", [](Node& node) {
        auto& fade = node.Add<FullscreenTransition>();
        fade.canvas = node.Add<Canvas>();
        fade.canvasGroup = node.Add<AlphaGroup>();
        fade.transitionScreen = node.Add<Image>();
    });
    EXPECT_FALSE(FullscreenTransition::Enabled());
    FullscreenTransition::TransitionOut(
        0, [] { FAIL() << "this fade never ends"; }, 1);
    Frames(5);
    // This replaces the running fade, whose callback would fail the test. Its own callback starts
    // the next fade, so the transition must accept a new start from inside a callback.
    FullscreenTransition::TransitionIn(Colors::white, 0,
                                       [&] { FullscreenTransition::TransitionOut(2, [&] { ++actions; }); });
    RunFor(1.5);
    EXPECT_TRUE(FullscreenTransition::Enabled());
    EXPECT_EQ(Root().FindBelow<AlphaGroup>()->alpha, 1.0f);
    RunFor(1.5);
    EXPECT_FALSE(FullscreenTransition::Enabled());
    EXPECT_EQ(actions, 1);
}

using Hints = WorldTest;

TEST_F(Hints, EachIsShownUntilItHasBeenDismissedOnce) {
    for (const char* expected : {"First", "Second"}) {
        // The new world has new nodes, so it is remembered progress that turns the expected hint
        // from First to Second.
        NewWorld();
        const Node& node = Instantiate(Root(), "Screen", [](Node& screen) {
            Node& layer = screen.AddChild("Hints");
            auto& hints = screen.Add<MiniFTUE>();
            hints.ftueHierarchy = layer;
            hints.ftues = {layer.AddChild("First"), layer.AddChild("Second")};
        });
        MiniFTUE& hints = *node.Get<MiniFTUE>();
        for (const Ref<Node>& hint : hints.ftues) EXPECT_EQ(hint->IsActiveInHierarchy(), hint->name == expected);
        hints.MiniFTUEComplete();
        EXPECT_FALSE(hints.ftueHierarchy->IsActive());
        EXPECT_THROW(hints.MiniFTUEComplete(), std::logic_error);
    }
}

}  // namespace
