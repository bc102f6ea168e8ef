/*
 * Opens popups through the manager's queue and checks their order, texts, buttons and the
 * darkening behind them. The fixture builds four popups by hand, starts localisation first because
 * their labels need it, and notes which popups open and how often the darkening plays. Tests send
 * requests, let time run, and then close the active popup or tap its buttons. The last one adds
 * readers of the back key around the manager, to see who gets a press.
 */
#include "ui/popups/popup_manager.h"

#include "engine/base/lists.h"
#include "ui/interface_test.h"
#include "ui/localisation/ui_loc_label_text.h"
#include "ui/panels/android_back_button.h"
#include "ui/popups/popup.h"
#include "ui/widgets/super_button.h"

namespace {

using enum PopupIDs;
using testing::ElementsAre;

class Popups : public InterfaceTest {
protected:
    Popups() {
        StartLocalisation();
        Node& root = Root().AddChild("Popups");
        darkenator = AddEntityNode(root, "Darkenator").Get<Animator>();
        // Counts when the state On is left, which is once for each time that the darkening has
        // begun to fade in.
        darkenator->stateLeft.Subscribe([this](std::string_view state, int) { timesDarkened += state == "On"; });
        root.Add<PopupManager>().popupDarkenator = darkenator;
        for (const PopupIDs id : {YesNo, Rate, Credits}) AddPopup(root, id);
        // An offer, which is bought from its own artwork and has no popup buttons.
        AddPopup(root, FppBundle, {});
    }

    // Adds one button for each x position, 200 wide and so 200 apart by default. A button whose
    // request brings no action is set to turn off.
    void AddPopup(Node& root, PopupIDs id, std::vector<float> buttonPositions = {-200.0f, 200.0f}) {
        Node& node = AddEntityNode(root, EnumName(id));
        Popup& popup = *(popups[id] = node.Add<Popup>(id));
        popup.titleText = AddLabel<UILocLabelText>(node);
        popup.bodyText = AddLabel<UILocLabelText>(node);
        for (const float x : buttonPositions) {
            Node& button = Widget::Create(node, "Button").SetSize({200, 200}).Pin(Anchor::centre, {x, 0}).GetNode();
            popup.popupButtonInfo.push_back(
                {button.Add<Button>(), AddLabel<UILocLabelText>(button), Popup::NullActionBehaviours::ButtonTurnsOff});
        }
        popup.onPopupEnabledCallback.Subscribe([this, id] { opened.push_back(id); });
    }

    Button& ButtonOf(PopupIDs id, int index) { return *popups[id]->popupButtonInfo[index].button; }
    // Anything but OffIdle counts as dark, including the fades in and out.
    bool IsDark() { return darkenator->CurrentState() != "OffIdle"; }

    std::map<PopupIDs, Ref<Popup>> popups;
    std::vector<PopupIDs> opened;
    Ref<Animator> darkenator;
    int timesDarkened = 0;
};

TEST_F(Popups, OpenOneAfterAnotherOverOneDarkening) {
    // With `false`, a request for a popup that is already open or waiting is dropped, so the later
    // Rate and YesNo leave no trace. MiniStore was not built, so it is logged and skipped without
    // holding up the queue.
    for (const PopupIDs id : {Rate, MiniStore, YesNo, Rate, YesNo})
        PopupManager::ShowOrEnqueuePopup({.popupID = id}, false);
    RunFor(1);
    PopupManager::ShowOrEnqueuePopup({.popupID = Rate}, false);
    PopupManager::ShowOrEnqueuePopup({.popupID = Credits, .showDarkenator = false});

    PopupManager::CloseActivePopup();
    Frames(3);
    EXPECT_THAT(opened, ElementsAre(Rate)) << "the next one waits until this one has gone";
    RunFor(1);
    EXPECT_TRUE(PopupManager::IsPopupActive(YesNo));
    // The darkening stays while one popup gives way to the next, so it plays once for Rate and
    // YesNo together.
    EXPECT_TRUE(IsDark());

    PopupManager::CloseActivePopup();
    RunFor(1);
    // Credits is open now, but its request asked for no darkening.
    EXPECT_FALSE(IsDark());
    PopupManager::CloseActivePopup();
    RunFor(1);
    EXPECT_THAT(opened, ElementsAre(Rate, YesNo, Credits));
    EXPECT_EQ(timesDarkened, 1);
    EXPECT_EQ(Logged("MiniStore is not in the scene"), 1);
}

TEST_F(Popups, TheRequestDecidesTextsAndButtons) {
    // No title is named, so the title is hidden. The first button has an action and keeps the
    // request's own label, while the null action turns the second one off.
    PopupManager::ShowOrEnqueuePopup({.popupID = YesNo,
                                      .bodyLocID = LocIDs::Generic_Replacement,
                                      .subStrings = {"Sell it?"},
                                      .buttonCallbacks = {[] {}, nullptr}});
    RunFor(1);
    const Popup& popup = *popups[YesNo];
    EXPECT_FALSE(popup.titleText->GetNode().IsActive());
    EXPECT_EQ(TextOf(*popup.bodyText), "Sell it?");
    EXPECT_EQ(TextOf(*popup.popupButtonInfo[0].buttonText), LocManager::Instance()->Get(LocIDs::Confirm_Ok));
    EXPECT_FALSE(ButtonOf(YesNo, 1).GetNode().IsActive());
}

TEST_F(Popups, OnlyARequestThatNamesMoreThanThePopupHoldsIsLogged) {
    using enum LocIDs;
    const struct {
        PopupIDs id;
        std::vector<LocIDs> texts;
        int actions;
        bool tooManyTexts, tooManyActions;
    } cases[] = {
        {FppBundle, {}, 0, false, false},
        {FppBundle, {Confirm_Ok}, 0, true, false},
        {FppBundle, {}, 1, false, true},
        {YesNo, {}, 0, false, false},
        {YesNo, {Confirm_Yes, Confirm_No}, 2, false, false},
        {YesNo, {Confirm_Yes, Confirm_No, Confirm_Ok}, 3, true, true},
    };
    const std::string_view textsLine = "has too many LocID's for assigned button texts";
    const std::string_view actionsLine = "has too many actions for assigned buttons";
    for (const auto& request : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(request.id) << " with " << request.texts.size() << " texts and "
                                        << request.actions << " actions");
        // The log keeps the lines of earlier cases, so the difference shows what this request
        // added.
        const int textsBefore = Logged(textsLine), actionsBefore = Logged(actionsLine);
        PopupInfo info{.popupID = request.id, .buttonCallbacks = std::vector<Action>(request.actions, [] {})};
        // With none named the request keeps the labels it comes with.
        if (!request.texts.empty()) info.buttonTexts = request.texts;
        PopupManager::ShowOrEnqueuePopup(std::move(info));
        RunFor(1);
        ASSERT_TRUE(PopupManager::IsPopupActive(request.id));
        EXPECT_EQ(Logged(textsLine) - textsBefore, request.tooManyTexts ? 1 : 0);
        EXPECT_EQ(Logged(actionsLine) - actionsBefore, request.tooManyActions ? 1 : 0);
        // The buttons that are there still take what was named for them.
        const Popup& popup = *popups[request.id];
        for (int i = 0; i < std::min(Count(request.texts), Count(popup.popupButtonInfo)); ++i)
            EXPECT_EQ(TextOf(*popup.popupButtonInfo[i].buttonText), LocManager::Instance()->Get(request.texts[i]));
        // Without closing, the next request would wait in the queue and its popup would not become
        // active.
        PopupManager::CloseActivePopup();
        RunFor(1);
    }
}

TEST_F(Popups, ASecondTapWhileClosingPaysNothing) {
    int paid = 0;
    const auto pay = [&] {
        ++paid;
        // This request is made from inside the callback, while YesNo is still open, so it has to
        // wait until YesNo has closed.
        PopupManager::ShowOrEnqueuePopup({.popupID = Rate});
    };
    PopupManager::ShowOrEnqueuePopup({.popupID = YesNo, .buttonCallbacks = {pay}});
    RunFor(1);
    Tap(ButtonOf(YesNo, 0));
    // The first tap takes two frames, so the second falls within the closing of 0.2 seconds. The
    // button is still there, but must not pay again.
    Tap(ButtonOf(YesNo, 0));
    RunFor(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(PopupManager::IsPopupActive(Rate));
}

TEST_F(Popups, OneThatCancelsItselfAsItOpensReallyCloses) {
    // This runs while the popup is still being opened. The closing must not get lost, and the
    // second request must get its turn, so `opened` lists Rate twice.
    popups[Rate]->onPopupEnabledCallback.Subscribe([&] { popups[Rate]->DefaultCancelled(); });
    PopupManager::ShowOrEnqueuePopup({.popupID = Rate});
    PopupManager::ShowOrEnqueuePopup({.popupID = Rate});
    RunFor(1);
    EXPECT_THAT(opened, ElementsAre(Rate, Rate));
    EXPECT_FALSE(popups[Rate]->GetNode().Get<Canvas>()->IsEnabled());
    EXPECT_EQ(PopupManager::CurrentPopupState(), PopupManager::PopupState::Idle);
    // Each popup is gone at once, so the darkening does not begin.
    EXPECT_EQ(timesDarkened, 0);
}

struct BackKeyReader final : Component {
    void OnFrame() override {
        if (Input::Instance().KeyWentDown(Key::Back)) PopupManager::AndroidBackButton();
    }
};

TEST_F(Popups, ABackPressThatClosesOneIsUsedUp) {
    int presses = 0;
    const auto addBackButton = [&] {
        Node& node = Root().AddChild("Back");
        auto& button = node.Add<SuperButton>();
        button.onAnimStart.Subscribe([&] { ++presses; });
        node.Add<AndroidBackButton>().superButton = button;
    };
    // One looks at the key before the popup gets it, and one after.
    addBackButton();
    Root().AddChild("Input").Add<BackKeyReader>();
    addBackButton();
    // Closing by the back key is a cancellation, so running the button's action fails the test.
    PopupManager::ShowOrEnqueuePopup({.popupID = YesNo, .buttonCallbacks = {[] { FAIL() << "back runs no action"; }}});

    // The first press closes the popup and must reach neither button, whether it looks before or
    // after. With no popup open, the second press gets through, but to one of the two buttons
    // only, so the count is 1 and not 2.
    for (const int expectedPresses : {0, 1}) {
        RunFor(1);
        Input::Instance().ReportKey(Key::Back);
        Frame();
        EXPECT_FALSE(PopupManager::PopupActive());
        EXPECT_EQ(presses, expectedPresses);
    }
}

}  // namespace
