/*
 * Builds the node trees of the missions screen, of its mission tiles and of the toasts that report
 * progress. Each tree is described as nested elements, and the pieces that change later are bound
 * to fields of a component, which fills and drives them from then on. The component is therefore
 * added before its tree is described. The tile's builder is handed to the screen as a function,
 * while the ticket track is laid out at once from the rewards tuning.
 */
#include "economy/missions/screens/missions_layouts.h"

#include "core/global.h"
#include "economy/missions/screens/ui_daily_mission_tile.h"
#include "economy/missions/screens/ui_mission_notifier.h"
#include "economy/missions/screens/ui_missions_screen.h"
#include "economy/rewards/rewards_tuning.h"
#include "ui/global_icons.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// It swells and fades in and out where it hangs, so that a toast hung low never sweeps over what lies above it.
constexpr std::string_view toast = R"(
    clip Toast 2.4
      Sheet.scale 0:.85 .13:1~back .9:1 1:.9~in
      Sheet.alpha 0:0 .08:1 .92:1 1:0
      event 1 Done)";

// A card has no icon list of its own here, so it leaves the switch and gets the general card
// picture.
Sprite PictureOf(const TicketRewardItem& step) {
    const GlobalIcons& icons = Global::globalIcons();
    switch (step.reward) {
        case RewardTypes::Chest: return icons.chestIcons.at(ToInt(step.chestType));
        case RewardTypes::CardPack: return icons.cardPackIcons.at(ToInt(step.cardPackType));
        case RewardTypes::Currency: return icons.currencyIcons.at(ToInt(step.currencyType));
        case RewardTypes::Card: break;
    }
    return IconSprite("card");
}

// Its prize above the bar and its price below.
Element TrackStep(UI_MissionsScreen& screen, const TicketRewardItem& step) {
    // The threshold is read as a percentage of the bar's length. If the full percentage is 100, a
    // step at 40 tickets stands at 0.4, and its box, a fifth of the track wide, spans 0.3 to 0.5
    // with the pill in its middle.
    const float place = static_cast<float>(step.ticketUnlockThreshold) / Global::hundredPercent;
    // Only a currency comes with a number; for the other kinds the caption stays empty.
    const std::string amount = step.reward == RewardTypes::Currency ? std::to_string(step.currencyAmount) : "";
    return Box({
                   Stretched(Shape("pill")).Tint(cream).Size(8.0f, 84.0f).Top(124.0f),
                   Glow(190.0f, white.WithAlpha(0.7f)).Top(-36.0f),
                   // The tick sits on its prize's corner, however far apart the steps are.
                   Art(PictureOf(step))
                       .Size(116.0f)
                       .Top()
                       .Add({Icon("tick", 72.0f).Top(-10.0f).Right(-22.5f).Hidden().Bind(screen.stepTicks)}),
                   Caption(amount).Top(82.0f),
                   Amount("ticket", {}, 36.0f).Bottom().Bind(screen.ticketTexts),
               })
        .Span({place - 0.1f, 0.0f}, {place + 0.1f, 1.0f});
}

Element TicketTrack(UI_MissionsScreen& screen) {
    // The bar is the first child and the steps follow in the tuning's order. Their ticks and price
    // texts are bound in that same order, so the place in those lists tells which step a tick or
    // price belongs to.
    Elements track = {Bar(gold).Top(146.0f).Bind(screen.fillBar)};
    for (const TicketRewardItem& step : RewardsTuning::Load().ticketRewardItems)
        track.push_back(TrackStep(screen, step));
    const Element count = Box({Icon("ticket", 140.0f).Top(60.0f), Heading().Top(160.0f).Bind(screen.ticketCount)});
    // The inset on the left keeps the bar's start beside the ticket count instead of under it. The
    // one on the right leaves some room for a last step: at the full threshold its box runs from
    // 0.9 to 1.1 of the track, past the bar's end.
    return Plate(
        violet,
        {Box({Box(track).Inset({130.0f, 0.0f, 56.0f, 0.0f}), Element(count).Width(140.0f).Left()}).Height(262.0f)});
}

// Makes both faces of a tile at once, with the texts and amounts still blank. The tile's
// Initialise fills them and picks the face, so it has to run before the tile is of use.
void BuildMissionTile(Node& node) {
    auto& tile = node.Add<UI_DailyMissionTile>();
    // Both buttons share this one action, and the tile decides by the mission's state what a press
    // does. The tile is captured by reference, so the buttons must not outlive it; they hang below
    // the node that holds it.
    const Action claim = [&tile] { tile.Claim(); };
    // Takes the tile's field itself, not a copy, because Bind has to write to it.
    const auto reward = [](std::string_view icon, Ref<Label>& label) { return Amount(icon, {}, 38.0f).Bind(label); };

    const Element open =
        Paper({
                  Stretched(Shape("plate").Painted(sunlight)).Float().Bind(tile.claimBackground),
                  Row({
                      Icon("", 140.0f).Bind(tile.icons),
                      Column({
                                 Body(LocIDs::None).Font(40.0f).AlignLeft().Bind(tile.description),
                                 Bar(green, {Caption().Bind(tile.fillBarText)}).Height(54.0f).Bind(tile.fillBar),
                                 Row({reward("ticket", tile.ticketAmount), reward("coin", tile.coinsAmount),
                                      reward("gem", tile.gemsAmount)})
                                     .Justify(0.0f),
                             })
                          .Gap(8.0f)
                          .Grow(),
                      kit::Button("Go", LocIDs::Go, sky, claim).Width(260.0f).Bind(tile.goButton),
                      kit::Button("Claim", LocIDs::Claim, green, claim)
                          .Width(260.0f)
                          .Animate(pulse)
                          .Bind(tile.claimButton),
                  }),
              })
            .Pad({30.0f, 22.0f, 30.0f, 36.0f});
    // Of the rewards, this face shows the tickets alone. Its icon joins the same list as the open
    // face's, so the tile sets both pictures in one loop.
    const Element claimed = Glass({Row({
        Icon("", 110.0f).Bind(tile.icons),
        Text(LocIDs::None).Font(40.0f).AlignLeft().Wrap().Grow().Bind(tile.descriptionComplete),
        reward("ticket", tile.ticketAmountComplete),
        Icon("tick", 96.0f),
    })});
    Column({Element(open).Bind(tile.openFace), Element(claimed).Hidden().Bind(tile.completeHeirarchy)}).BuildOn(node);
}

// Wraps a sheet as a toast that starts hidden. The sheet must be named "Sheet", since the clip
// finds what it scales and fades by that name. The distance from the top is only a starting value:
// the notifier pins the toast anew whenever it shows one.
Element Toast(std::string name, Element sheet) {
    return Stack({sheet.Named("Sheet")})
        .Named(std::move(name))
        .Width(900.0f)
        .Top(8.0f)
        .Animate(toast)
        .Hidden()
        .Do([](Node& node) {
            const Ref<Animator> animator = node.Get<Animator>();
            // Hiding the node is what ends a toast: the notifier takes an active node for one that
            // still shows, and drops in the next only when neither is active. A toast sent off
            // early skips ahead in the same clip, so it ends through this event too.
            animator->OnEvent("Done", &node, [&node] { node.SetActive(false); });
        });
}

}  // namespace

void BuildMissionsScreen(Node& panels) {
    auto& screen = AddPanel<UI_MissionsScreen>(panels, PanelID::Missions);
    // Both bars show along with this screen, and the column below keeps clear of them: it starts 8
    // units under the currency bar and ends at the top of the navigation bar.
    PanelOf(screen).panelsToShow = {PanelID::Currency, PanelID::Nav};
    // Stored, not called: the builder runs later, on the node of a tile.
    screen.dailyMissionTilePrefab = BuildMissionTile;
    Lay(screen, {
                    Backdrop(sky),
                    Column({
                               Ribbon(LocIDs::DailyQuests, orange).Width(760.0f).Enters(Entry::FromTop),
                               Timer(LocIDs::Missions_NewIn).Nudge(0.0f, 10.0f).Bind(screen.timerOnScreen),
                               TicketTrack(screen).Inset({margin, 0.0f}).Enters(Entry::Pop),
                               Scroll(Column()
                                          .Gap(16.0f)
                                          .Pad({margin, 16.0f, margin, 2.0f * margin})
                                          .Bind(screen.scrollRectTransform)),
                           })
                        .Gap(0.0f)
                        .Inset({0.0f, currencyBarHeight + 8.0f, 0.0f, navBarHeight}),
                });
}

void BuildMissionNotifier(Node& panels) {
    auto& screen = AddPanel<UI_MissionNotifier>(panels, PanelID::DailyQuestProgress);
    // The toasts pass over other screens and are no place to go back to.
    PanelOf(screen).addToNavigationHistory = false;
    const Edges padding{30.0f, 26.0f, 30.0f, 42.0f};
    // The two toasts lie in the same place, and the notifier fills and shows one at a time, by
    // whether the mission is complete. Only the first has a bar and a count, as a completed
    // mission has no progress left to show.
    Lay(screen,
        {
            Toast(
                "Progress",
                Paper(
                    {Row({
                        Icon("tab_missions", 104.0f),
                        Column({Body(LocIDs::None).Font(38.0f).Wrap(false).AlignLeft().Bind(screen.progressDescription),
                                Bar(green, {Caption().Bind(screen.progressAmount)})
                                    .Height(50.0f)
                                    .Bind(screen.progressFill)})
                            .Gap(4.0f)
                            .Grow(),
                    })})
                    .Pad(padding))
                .Bind(screen.progressGO),
            Toast("Complete",
                  Plate(green, {Row({
                                   Icon("trophy", 104.0f).Add({Burst(220.0f)}),
                                   Column({Text(LocIDs::Popup_QuestComplete).AlignLeft(),
                                           Caption(LocIDs::None).AlignLeft().Bind(screen.completeDescription)})
                                       .Gap(0.0f)
                                       .Grow(),
                               })})
                      .Pad(padding))
                .Bind(screen.completeGO),
        });
}
