/*
 * Builds the popup for offerwall gems: a picture, a headline bound to the component so that it can
 * write the amount there, and a button to claim.
 */
#include "economy/offerwall/screens/ui_offerwall_rewards.h"
#include "ui/kit/kit.h"

using namespace kit;

void BuildOfferwallRewardsPopup(Node& popups) {
    auto& screen = AddPopup<UI_OfferwallRewards>(popups, PopupIDs::OfferwallRewards);
    screen.popup = PopupOf(screen);
    Lay(screen, {Dialog(LocIDs::You_Found,
                        {Box({Sunburst(520, violet), Icon("gems_3", 300).Animate(bob)}).Height(320),
                         Headline().Bind(screen.gemsAmount), PopupButton("Claim", LocIDs::Claim, green).Width(420)},
                        violet)});
}
