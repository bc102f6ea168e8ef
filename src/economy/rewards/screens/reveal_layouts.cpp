/*
 * Builds the screens that reveal rewards (an opening pack, a chest, the summary of cards gained)
 * and the popups for won amounts, daily rewards and pack odds. Every builder creates its
 * component, lays out widgets bound to the component's fields and hands taps back to its methods.
 * On the pack and chest screens the animation also calls back: named events in the clip tell the
 * component when to change the card, play a sound or, for a pack, close. Siblings are listed from
 * back to front, which settles both what covers what and what gets a tap.
 */
#include "economy/rewards/screens/reveal_layouts.h"

#include "economy/rewards/screens/ui_opening_pack.h"
#include "economy/rewards/screens/ui_popup_generic_reward.h"
#include "economy/rewards/screens/ui_reward_rates.h"
#include "economy/rewards/screens/ui_reward_screen.h"
#include "economy/rewards/screens/ui_total_cards.h"
#include "economy/rewards/screens/ui_vip_rewards.h"
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/collection/unit_card_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

// Sets both the width of a card and the width of its grid cell on the summary screen, so the two
// change together.
constexpr float summaryCardWidth = 300.0f;

// The name is put on the outer stack and the pulse on the heading inside, so a screen's clip can
// act on the hint without disturbing its pulse.
Element Hint(std::string name, LocIDs words) {
    return Stack({Heading(words).Animate(pulse)}).Named(std::move(name)).Height(148.0f).Bottom(90.0f);
}

Element SkipButton(Action action) {
    return kit::Button("Skip", LocIDs::Skip, slate, std::move(action))
        .Font(44.0f)
        .Size(220.0f, 124.0f)
        .Top(margin)
        .Right(margin);
}

void BuildGenericReward(Node& popups) {
    auto& screen = AddPopup<UI_PopupGenericReward>(popups, PopupIDs::GenericReward);
    Lay(screen,
        {PopupDialog(
            {
                Box({Sunburst(620.0f, gold), PopupImage(300.0f).Animate(bob).With<Watched>(), Burst()}).Height(360.0f),
                Headline(LocIDs::None).Bind(screen.amountLoc),
                PopupButton("Ok", LocIDs::Confirm_Ok, green),
            },
            gold)});
}

void BuildDailyReward(Node& popups) {
    auto& screen = AddPopup<UI_VIPRewards>(popups, PopupIDs::VIPRewards);
    // The popup must be set before the next line subscribes to it. WhenEnabled then runs each time
    // the popup is enabled, not just when it is built.
    screen.popup = PopupOf(screen);
    screen.popup->onPopupEnabledCallback.Subscribe(&screen, [&screen] { screen.WhenEnabled(); });
    // The confetti falls behind the dialog, so that nothing lies over what the player reads and taps.
    Lay(screen,
        {
            Confetti(),
            Dialog(
                LocIDs::VIP_Rewards,
                {
                    Box({Sunburst(600.0f, gold), Icon("gift", 280.0f).Animate(wiggle).With<Watched>(), Twinkles(gold)})
                        .Height(320.0f),
                    Row({Prize("coins_3", {}, sky).Size(300.0f).Font(56.0f).Bind(screen.coinsAmount),
                         Prize("gems_2", {}, violet).Size(300.0f).Font(56.0f).Bind(screen.gemsAmount)})
                        .Gap(40.0f),
                    Body(LocIDs::VIP_Subtext),
                    AsPopupButton(kit::Button("Claim", LocIDs::Claim, green)),
                },
                gold),
        });
}

void BuildRewardRates(Node& popups) {
    auto& screen = AddPopup<UI_RewardRates>(popups, PopupIDs::RewardRates);
    Elements rates;
    // Every row binds its label to the same rateTmps list, so this order is also the order of the
    // rates in that list. The icon name comes from the rarity's name in lower case, so Epic gives
    // card_epic.
    for (const AnimalRarity rarity : {AnimalRarity::Normal, AnimalRarity::Epic, AnimalRarity::Legendary}) {
        rates.push_back(Row({Icon("card_" + ToLowerAscii(EnumName(rarity)), 96.0f),
                             Body(RarityName(rarity)).AlignLeft().Grow(), Lead().Wrap(false).Bind(screen.rateTmps)}));
    }
    // Both pack pictures are built, with the super one hidden, so that one dialog can serve either
    // pack by switching them.
    Lay(screen, {Dialog(LocIDs::RewardRates_CardPack,
                        {
                            Icon("pack_basic", 260.0f).Bind(screen.basicBase),
                            Icon("pack_super", 260.0f).Hidden().Bind(screen.superBase),
                            Lead(LocIDs::RewardRates_Normal).Bind(screen.ratesLoc),
                            Well(rates),
                            Note(LocIDs::RewardRarity_Normal).Bind(screen.rarityLoc),
                            AsPopupButton(kit::Button("Ok", LocIDs::Confirm_Ok, green)),
                        },
                        violet)});
}

}  // namespace

void BuildOpeningPackScreen(Node& panels) {
    auto& screen = AddPanel<UI_OpeningPack>(panels, PanelID::OpeningPack);
    // Used by the overlay and by the skip button, while a tap elsewhere goes to Tap instead.
    const Action skip = [&screen] { screen.Skip(); };
    MakeOverlay(screen, skip);

    // The tap area comes after the pack and card, so it takes taps over them, and before the skip
    // button, which would otherwise lie under it and never be reached. The names Pack, Count,
    // OpenHint and NextHint give the clip its nodes to move.
    Lay(screen,
        {
            Backdrop(navy),
            Box({
                    PrizeCard(620.0f).Bind(screen.animalTile),
                    Box({Sunburst(1500.0f), Glow(1100.0f), Icon("", 860.0f).Bind(screen.packImage).With<Watched>(),
                         Twinkles()})
                        .Named("Pack")
                        .Size(860.0f),
                    Pill({Icon("card", 72.0f), Heading().Bind(screen.cardCount)}).Named("Count").At(0.0f, -560.0f),
                    Hint("OpenHint", LocIDs::Tap_To_Open),
                    Hint("NextHint", LocIDs::Tap_To_Continue),
                })
                .Animate("animations/ui/pack.anim")
                .Bind(screen.ac),
            Ribbon(LocIDs::You_Found, gold).Width(760.0f).Top(180.0f).Enters(Entry::FromTop),
            TapArea("Continue", [&screen] { screen.Tap(); }),
            SkipButton(skip),
        });
    // The subscriptions need screen.ac, which the layout has just bound. The screen is closed from
    // an event too, so the clip decides when that happens.
    screen.ac->OnEvent("Appear", &screen, [] { Audio::Play("UI_CardPackAppear"); });
    screen.ac->OnEvent("UpdateCard", &screen, [&screen] { screen.UpdateCard(); });
    screen.ac->OnEvent("PlayNewCardSound", &screen, [&screen] { screen.PlayNewCardSound(); });
    screen.ac->OnEvent("CloseScreen", &screen, [&screen] { screen.CloseScreen(); });
}

void BuildChestScreen(Node& panels) {
    auto& screen = AddPanel<UI_RewardScreen>(panels, PanelID::Unlock);
    // Shared by the overlay, the full-screen tap area and the Claim button, so claiming is simply
    // another tap and the screen's own state decides what it does.
    const Action tap = [&screen] { screen.Tap(); };
    MakeOverlay(screen, tap);

    // Both halves of the open chest get the same size and place so that they line up as one
    // picture. Only their names and the fields they are bound to differ.
    const auto chest = [](std::string name) {
        return Icon("", 560.0f).Named(std::move(name)).At(0.0f, -400.0f).With<Watched>();
    };
    // The tap area lies below the box here, unlike on the pack screen, because the box holds the
    // Claim button. In the opened chest the prize card stands between the back and the front,
    // which makes it seem to come out of the chest. The claim and skip buttons are bound so that
    // the screen can show or hide them.
    Lay(screen,
        {
            Backdrop(navy),
            TapArea("Continue", tap),
            Box({
                    Box({Sunburst(1500.0f), Glow(1100.0f),
                         Icon("", 720.0f).Bind(screen.closedChestImage).With<Watched>(), Twinkles()})
                        .Named("Closed")
                        .Size(720.0f),
                    Box({chest("ChestBack").Bind(screen.chestImageBack),
                         PrizeCard(520.0f).At(0.0f, 200.0f).Bind(screen.animalTile),
                         chest("ChestFront").Bind(screen.chestImage)})
                        .Named("Opened"),
                    Hint("OpenHint", LocIDs::Tap_To_Open),
                    Box({Hint("Hint", LocIDs::Tap_To_Continue), kit::Button("Claim", LocIDs::Claim, green, tap)
                                                                    .Width(620.0f)
                                                                    .Bottom(90.0f)
                                                                    .Bind(screen.claimButton)})
                        .Named("Next"),
                })
                .Animate("animations/ui/chest.anim")
                .Bind(screen.ac),
            Ribbon(LocIDs::Basic_Chest, gold).Width(820.0f).Top(184.0f).Bind(screen.headerText).Enters(Entry::FromTop),
            SkipButton([&screen] { screen.Skip(); }).Bind(screen.skipButton),
        });
    // Event names must match those in chest.anim, or the handler is never called.
    screen.ac->OnEvent("PlayChestSound", &screen, [&screen] { screen.PlayChestSound(); });
    screen.ac->OnEvent("UpdateCard", &screen, [&screen] { screen.UpdateCard(); });
    screen.ac->OnEvent("PlayNewCardSound", &screen, [&screen] { screen.PlayNewCardSound(); });
}

void BuildTotalCardsScreen(Node& panels) {
    auto& screen = AddPanel<UI_TotalCards>(panels, PanelID::TotalPacks);
    const Action leave = [&screen] { screen.Return(); };
    MakeOverlay(screen, leave);
    screen.startingPrefabCount = 6;
    // A recipe, not a card: it builds a tile into whatever node it is given. It captures nothing
    // local, so it can still be called long after this function has returned.
    screen.animalCardPrefab = [](Node& node) {
        UnitCard(summaryCardWidth).Animate(appear).With<Watched>().BuildOn(node);
    };

    // Cells are 300 wide and 300 * 4 / 3 = 400 high, plus the gap. Changing the card width
    // therefore keeps the proportions.
    const Element cards =
        Grid({summaryCardWidth, summaryCardWidth * 4.0f / 3.0f + gap}).Gap(32.0f).Pad({margin, 50.0f});
    // Confetti is listed last, so here it falls in front of the cards. The grid is bound as the
    // parent for new cards and the scroll view around it separately as the list.
    Lay(screen,
        {
            Backdrop(navy),
            Sunburst(2000.0f, white.WithAlpha(0.25f)),
            Column({
                       Ribbon(LocIDs::Rewards, gold).Width(760.0f).Enters(Entry::FromTop),
                       Heading(LocIDs::CardsGained).Bind(screen.cardsGainedText),
                       Scroll(Element(cards).Bind(screen.animalParentTransform)).Bind(screen.list),
                       kit::Button("Continue", LocIDs::Collect, green, leave).Width(620.0f).Enters(Entry::FromBottom),
                   })
                .Inset({0.0f, 160.0f, 0.0f, 90.0f}),
            Confetti(),
        });
}

// The three builders above are private to this source file, so this is the one way to create these
// popups, and a new one has to be added here.
void BuildRewardPopups(Node& popups) {
    BuildGenericReward(popups);
    BuildDailyReward(popups);
    BuildRewardRates(popups);
}
