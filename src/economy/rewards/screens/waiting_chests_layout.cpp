/*
 * Builds the idle rewards panel and two chest popups in code. Small helpers make the parts they
 * share, and Bind ties the finished widgets to the fields of the component that will update them.
 * Each Build function adds its component first, because the layout's bindings and callbacks refer
 * to it.
 */
#include "economy/rewards/screens/waiting_chests_layout.h"

#include "economy/rewards/screens/chest_popup_timer_handler.h"
#include "economy/rewards/screens/ui_idle_rewards.h"
#include "services/adverts/rewarded_ad_handler.h"
#include "ui/kit/kit.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

Element Showpiece(Element chest) {
    // The height is held at 330, the size given to each of the pictures that are passed in.
    return Box({Sunburst(560, gold), std::move(chest.With<Watched>()), Twinkles(gold)}).Height(330);
}

Element NeedsAdvert(Element button) {
    return button.With<RewardedAdHandler>(
        [](RewardedAdHandler& handler) { handler.button = handler.GetNode().Get<::Button>(); });
}

Element Takings(std::string_view icon, Ref<Label>& amount, Ref<UILocLabelBase>& rate) {
    // The amount starts at 0, and both references are bound so that the owner can write the real
    // amount and its hourly rate.
    return Well({Amount(icon, 0, 72).Bind(amount), Note(LocIDs::PerHour).Font(38).Bind(rate)}).Gap(4).Grow();
}

// The request writes this one's words, which kit::PopupButton would make its only content.
Element SkipButton(std::string name, std::string_view icon, Color color) {
    return AsPopupButton(ButtonWith(std::move(name), {Icon(icon, 84), Heading(LocIDs::None).Font(50)}, color))
        .Grow()
        .Do([](Node& node) {
            // The last entry in the popup's list is taken to be this button's, so the step has to
            // run before another button is added. Its text then points at the heading made above.
            node.FindAbove<Popup>()->popupButtonInfo.back().buttonText = node.FindBelow<UILocLabelBase>();
        });
}

void BuildChestPopup(Node& popups) {
    auto& timer = AddPopup<ChestPopupTimerHandler>(popups, PopupIDs::ChestOpen);
    // SetUp runs at each showing, so the popup can serve one chest after another.
    PopupOf(timer).onPopupEnabledCallback.Subscribe(&timer, [&timer] { timer.SetUp(); });
    Lay(timer, {PopupDialog({
                   Showpiece(PopupImage(330).Animate(bob)),
                   Well({Body(LocIDs::Popup_ChestTimer), Amount("timer", {}, 76).Bind(timer.text)}).Gap(0),
                   Row({NeedsAdvert(SkipButton("Advert", "advert", sky)).Bind(timer.adWatchButton),
                        SkipButton("Gems", "gem", violet)}),
               })});
    // Read only after Lay has built the dialog.
    timer.headerLabel = PopupOf(timer).titleText;
}

}  // namespace

void BuildIdleRewardsScreen(Node& panels) {
    auto& screen = AddPanel<UI_IdleRewards>(panels, PanelID::IdleRewards);
    // Shared by the Android back button and the dialog's close button, so both leave in the same
    // way.
    const auto dismiss = [&screen] { screen.Dismiss(); };
    PanelOf(screen).addToNavigationHistory = false;
    PanelOf(screen).onAndroidBackButton.Subscribe(&screen, dismiss);
    const Elements body = {
        Showpiece(Icon("chest_idle_open", 330).Animate(bob)),
        Body(LocIDs::Idle_Rewards_Hatching),
        Row({Takings("coin", screen.coinsAmount, screen.coinsRate),
             Takings("gem", screen.gemsAmount, screen.gemsRate).Bind(screen.gemsParent)}),
        NeedsAdvert(AdvertButton("Triple", LocIDs::Triple_Rewards, sky, [&screen] { screen.TripleRewards(); }))
            .Bind(screen.threeTimesRewardButton),
        kit::Button("Claim", LocIDs::Claim, green, [&screen] { screen.ClaimRewards(); }),
    };
    Lay(screen, {Shade(), Dialog(LocIDs::Idle_Rewards_Title, body, green, dismiss).Bind("Close", screen.closeButton)});
}

void BuildWaitingChestPopups(Node& popups) {
    BuildChestPopup(popups);
    Lay(AddPopup(popups, PopupIDs::IdleRewards),
        {Dialog(LocIDs::Idle_Chest,
                {Showpiece(Icon("chest_idle_open", 330).Animate(wiggle)), Body(LocIDs::Idle_Chest_Full),
                 PopupButton("Collect", LocIDs::Collect, green).Width(480)},
                green)});
}
