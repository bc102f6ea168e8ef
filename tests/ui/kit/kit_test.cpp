/*
 * Builds a small interface from the kit's pieces and uses it by touch. The fixture lays out a
 * pause panel with one button, a popup manager with its plain popups, and the fullscreen layers,
 * then lets them settle for a second. Tests read which controls can be reached from the widget
 * list and tap them by name. A separate test covers how pieces are bound to fields.
 */
#include "ui/kit/kit.h"

#include "engine/widgets/widget_list.h"
#include "support/touch_test.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/plain_popups_layout.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::ElementsAre;

class Kit : public TouchTest {
protected:
    Kit() {
        {
            const BuildScope scope;
            Node& panels = Root().AddChild("Panels");
            panels.Add<PanelManager>().initialPanels = {PanelID::Pause};
            kit::Lay(kit::AddPanel(panels, PanelID::Pause),
                     {kit::Button("Resume", "Resume", kit::green, [this] { ++resumed; }).Bottom()});
            Node& popups = Root().AddChild("Popups");
            popups.Add<PopupManager>().popupDarkenator = kit::AddDarkening(popups);
            BuildPlainPopups(popups);
            kit::AddFullscreenLayers(Root());
        }
        RunFor(1);
    }

    static std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const auto& control : WidgetList().Controls()) names.push_back(control.name);
        return names;
    }

    // A name that is not in the list taps nothing, so a covered control shows up as a missing
    // effect in the test that follows.
    void TapControl(std::string_view name) {
        for (const auto& control : WidgetList().Controls()) {
            if (control.name == name) Tap(control.point);
        }
        RunFor(1);
    }

    int resumed = 0;
};

TEST_F(Kit, APopupCoversThePanelUntilItIsAnsweredAlsoWhileTheGameIsPaused) {
    // With the time scale at zero the popup must still open, take a tap and close, so its
    // transitions cannot depend on scaled time.
    Time::SetScale(0);
    for (const std::string_view answer : {"YesNo/No", "YesNo/Close", "YesNo/Yes"}) {
        bool agreed = false;
        PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo, .buttonCallbacks = {[&] { agreed = true; }}});
        RunFor(1);
        // `Pause/Resume` is missing here because the popup covers the panel; it returns once the
        // popup has been answered.
        EXPECT_THAT(ControlNames(), ElementsAre("YesNo/No", "YesNo/Yes", "YesNo/Close"));
        TapControl(answer);
        // The single callback belongs to the Yes button, although No comes first in the list of
        // controls. No and Close must leave `agreed` false.
        EXPECT_EQ(agreed, answer == "YesNo/Yes");
        EXPECT_THAT(ControlNames(), ElementsAre("Pause/Resume"));
    }
    TapControl("Pause/Resume");
    EXPECT_EQ(resumed, 1);
}

TEST_F(Kit, BindingFillsFieldsAndNamesThePieceThatCannotFillOne) {
    Ref<Label> amount;
    Ref<Image> portrait;
    std::vector<Ref<Node>> stars;
    // Bindings are filled when `Build` runs, from inner pieces as well as from the card itself.
    // Hidden stars are bound too.
    kit::Card({}, {kit::Amount("coin", 7).Bind(amount), kit::Stars(3).BindChildren(stars).Hidden()})
        .Bind("Portrait", portrait)
        .Build(Root());
    EXPECT_EQ(amount->Text(), "7");
    EXPECT_EQ(portrait->GetNode().name, "Portrait");
    EXPECT_EQ(stars.size(), 3U);

    // An icon has no label to give, so building it throws, and the message carries the piece's
    // name to make it easy to find.
    EXPECT_THAT([&] { kit::Icon("coin").Named("Purse").Bind(amount).Build(Root()); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Purse")));
}

}  // namespace
