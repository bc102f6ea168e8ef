/*
 * Drives the interface through simulated touches and checks who receives them: buttons, hover
 * handlers, scroll lists and the list of reachable controls. The fixture builds canvases, buttons
 * and lists, and both buttons and hover spies append to one shared vector of notes, so a test can
 * compare the order of events as well as their number. Some events arrive with a later frame,
 * which is why a few tests run one before they look.
 */
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_list.h"
#include "support/touch_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class HoverSpy final : public Component, public HoverHandler {
public:
    // Keeps a reference, so the notes must outlive the spy; the fixture's own vector serves for
    // this.
    explicit HoverSpy(Notes& notes) : notes(notes) {}
    void OnPointerEnter(const PointerEvent&) override { notes.push_back("enter " + GetNode().name); }
    void OnPointerExit(const PointerEvent&) override { notes.push_back("exit " + GetNode().name); }

private:
    Notes& notes;
};

class Pointer : public TouchTest {
protected:
    Node& AddCanvas(std::string name) {
        Node& node = Root().AddChild(std::move(name));
        node.Add<Canvas>();
        node.Add<Raycaster>();
        return node;
    }

    Button& AddButton(Node& parent, const std::string& name) {
        Button& button = Widget::Create(parent, name).SetSize({200, 200}).GetNode().Add<Button>();
        // The name is captured by value, because the caller's string may be gone by the time of
        // the click.
        button.onClick.Subscribe([this, name] { notes.push_back("click " + name); });
        return button;
    }

    // 400 high in the middle of the screen, over 1000 of content.
    ScrollView& AddList(Node& parent) {
        Node& view = Widget::Create(parent, "List").SetSize({400, 400}).GetNode();
        view.Add<Mask>();
        ScrollView& list = view.Add<ScrollView>();
        // The content is 600 taller than the view, and that difference is the whole scrolling
        // range which later tests count with. At vertical position 1 its top is in view.
        list.content = Widget::Create(view, "Content").PinY(1).SetHeight(1000);
        return list;
    }

    Notes notes;
};

TEST_F(Pointer, ATapGoesToTheFrontmostWidgetThatTakesTouches) {
    Node& back = AddCanvas("Back");
    Node& front = AddCanvas("Front");
    AddButton(back, "Under");
    Button& over = AddButton(front, "Over");
    // Hands over the notes and leaves the vector empty, so each tap is judged by itself.
    const auto tap = [this] {
        Tap(middle);
        return std::exchange(notes, {});
    };

    EXPECT_THAT(tap(), ElementsAre("click Over"));
    // A button that is switched off still stops the touch: nothing is clicked, rather than the one
    // beneath.
    over.SetInteractable(false);
    EXPECT_THAT(tap(), IsEmpty());
    over.SetInteractable(true);
    // The front canvas needs both parts to receive touches, so losing either one lets the tap
    // through to the back.
    for (Component* part : std::initializer_list<Component*>{&*front.Get<Canvas>(), &*front.Get<Raycaster>()}) {
        part->SetEnabled(false);
        EXPECT_THAT(tap(), ElementsAre("click Under"));
        part->SetEnabled(true);
    }
    // With equal orders the canvas added later was in front; a higher order now overrules that.
    back.Get<Canvas>()->SetOrder(1);
    EXPECT_THAT(tap(), ElementsAre("click Under"));
    back.Add<AlphaGroup>().takesTouches = false;
    EXPECT_THAT(tap(), ElementsAre("click Over"));
}

TEST_F(Pointer, APressThatSlidesOffOrIsCancelledOrLosesItsButtonIsNoClick) {
    Button& button = AddButton(AddCanvas("Screen"), "Go");
    Press(middle);
    Release({10, 10});
    Press(middle);
    Report(TouchPhase::Cancelled, middle);
    Press(middle);
    // The button goes while the finger is still down, and the frame lets the removal take effect
    // before the release.
    button.GetNode().Destroy();
    Frame();
    Release(middle);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Pointer, HoverReachesAncestorsAndItsExitWaitsForTheFrameAfterTheRelease) {
    Node& stable = Widget::Create(AddCanvas("Screen"), "Stable").SetSize({600, 600}).GetNode();
    stable.Add<HoverSpy>(notes);
    AddButton(stable, "Card").GetNode().Add<HoverSpy>(notes);

    // This corner lies outside the 600 square, so the press begins over nothing.
    Press({10, 10});
    EXPECT_FALSE(PointerRouter::IsTouchOverInterface());
    Move(middle);
    // 200 to the right leaves the card, which reaches 100 from the middle, but not its parent,
    // which reaches 300. So the card alone is exited.
    Move(middle + Vec2(200, 0));
    Release(middle + Vec2(200, 0));
    EXPECT_THAT(notes, ElementsAre("enter Card", "enter Stable", "exit Card"));
    EXPECT_TRUE(PointerRouter::IsTouchOverInterface());

    // No frame has run since the release, so the exit from the parent is still owed and comes
    // first in the next notes.
    notes.clear();
    Tap(middle);
    Frame();
    EXPECT_THAT(notes,
                ElementsAre("exit Stable", "enter Card", "enter Stable", "click Card", "exit Card", "exit Stable"));
}

TEST_F(Pointer, AScrollCancelsTheClickUnlessTheListWasSwitchedOff) {
    ScrollView& list = AddList(AddCanvas("Screen"));
    AddButton(list.content->GetNode(), "Card").GetWidget().PinY(1, -100);

    Press(middle);
    // Switched off between press and move, the list neither scrolls nor takes the click away from
    // the card.
    list.SetEnabled(false);
    Move(middle + Vec2(0, 50));
    Release(middle + Vec2(0, 50));
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("click Card"));
    EXPECT_EQ(list.VerticalPosition(), 1);

    list.SetEnabled(true);
    Press(middle);
    Move(middle + Vec2(0, 60));
    // Moving 60 of the 600 hidden units takes a tenth off the position: 1 - 60 / 600 = 0.9.
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 0.9f);
    Release(middle + Vec2(0, 60));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Pointer, AFlungListCoastsToItsEndEvenWhilePausedUnlessItHasNoInertia) {
    ScrollView& list = AddList(AddCanvas("Screen"));
    // A time scale of 0 stands for the pause; the list has to coast regardless.
    Time::SetScale(0);
    for (const bool inertia : {false, true}) {
        list.inertia = inertia;
        list.SetVerticalPosition(1);
        Press(middle);
        for (int step = 1; step <= 5; ++step) Move(middle + Vec2(0, 60 * step));
        Release(middle + Vec2(0, 300));
        RunFor(3);
        // Five moves of 60 drag the content to 300. It stays there without inertia, and with it
        // runs on to the end of the range at 600.
        EXPECT_FLOAT_EQ(list.content->Position().y, inertia ? 600 : 300);
    }

    Move(middle);
    // A large turn of the wheel from the far end must stop at the top and not overshoot 1.
    Input::Instance().ReportWheel(100);
    Frame();
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(Pointer, ACarouselCanRestOnEitherEndAndAFingerStopsIt) {
    ScrollView& list = AddList(AddCanvas("Screen"));
    list.horizontal = list.centresEnds = true;
    list.vertical = false;
    Widget& first = Widget::Create(list.content->GetNode(), "First").SetWidth(300);
    Widget& last = Widget::Create(list.content->GetNode(), "Last").SetWidth(300).SetPosition({900, 0});
    // Position 1 has to bring the centre of the last item to the middle of the screen, and
    // position 0 that of the first.
    list.SetHorizontalPosition(1);
    RunFor(1);
    EXPECT_FLOAT_EQ(last.ScreenCentre().x, middle.x);
    list.SetHorizontalPosition(0);
    RunFor(1);
    EXPECT_FLOAT_EQ(first.ScreenCentre().x, middle.x);

    Press(middle);
    for (int step = 1; step <= 3; ++step) Move(middle - Vec2(50 * step, 0));
    Release(middle - Vec2(150, 0));
    EXPECT_LT(list.Velocity().x, -500);
    // Touching the list is enough to stop it, before the finger moves.
    Press(middle);
    EXPECT_EQ(list.Velocity().x, 0);
}

TEST_F(Pointer, OnlyWhatAFingerCanReachOrAnEyeCanSeeIsListed) {
    Node& screen = AddCanvas("Screen");
    ScrollView& list = AddList(screen);
    Node& content = list.content->GetNode();
    AddButton(content, "Shown").GetWidget().PinY(1).GetNode().Add<Label>().SetText("Much too long for a button");
    // Pinned to the foot of the content, this one lies 800 to 1000 down, while the view shows the
    // first 400.
    AddButton(content, "Scrolled").GetWidget().PinY(0).GetNode().Add<Label>().SetText("Away");
    AddButton(screen, "Covered").GetWidget().Pin(Anchor::top);
    Widget::Create(screen, "Cover").SetHeight(300).PinY(1).SetBlocksTouches();
    Button& disabled = AddButton(screen, "Disabled");
    disabled.GetWidget().Pin(Anchor::bottom);
    disabled.SetInteractable(false);

    const WidgetList widgets;
    const auto controls = widgets.Controls();
    ASSERT_EQ(controls.size(), 1U);
    EXPECT_EQ(controls[0].name, "Screen/Shown");
    const auto texts = widgets.Texts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_TRUE(texts[0].overflows);
    // The reported point must be one where a real tap reaches the control.
    Tap(controls[0].point);
    EXPECT_THAT(notes, ElementsAre("click Shown"));
}

}  // namespace
