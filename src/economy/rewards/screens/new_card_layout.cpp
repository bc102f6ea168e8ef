/*
 * Lays out the new card screen and the lucky boost screen, and connects their animators to sounds.
 * The helper functions return pieces of layout whose Bind calls fill the fields of the screen
 * component, which later drives the widgets through them. Each builder adds its panel, sets up the
 * overlay, lays out the tree and only then subscribes to animator events, because the animator
 * reference comes out of the layout. The clover button on the first screen opens the second.
 */
#include "economy/rewards/screens/reveal_layouts.h"
#include "economy/rewards/screens/ui_lucky_boost.h"
#include "economy/rewards/screens/ui_new_card.h"
#include "economy/rewards/screens/wallet_readout.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/collection/unit_card_layout.h"
#include "ui/kit/kit.h"
#include "ui/panels/panel_manager.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

// Swells whatever node is named Beckons by 4 percent and back, over and over, until the Inactive
// flag is set; clearing the flag starts it again. The two layouts that use this must each keep a
// node of that name.
constexpr std::string_view beckon = R"(
    clip Ready 1.1 loop
      Beckons.scale 0:1 .5:1.04 1:1
    state Ready
    state Inactive
    Ready -> Inactive if Inactive
    Inactive -> Ready if not Inactive)";

// Brings in the three offers one after another. The repeated zero keys hold an offer hidden until
// its turn: Epic stays at 0 until .35 and is full size at .7. Each event shares its time with the
// start of an offer's growth, so move the two together or the sound will come apart from the
// picture. The node names are those that Offer takes from the rarity.
constexpr std::string_view deal = R"(
    clip Deal 0.9
      Normal.scale 0:0 .1:0 .45:1~back
      Epic.scale 0:0 .35:0 .7:1~back
      Legendary.scale 0:0 .6:0 1:1~back
      event 0 Appear
      event .1 Normal
      event .35 Epic
      event .6 Legendary
    state Deal
    state Idle
    Deal -> Idle end)";

Element Balance(std::string_view icon, Currency currency) {
    return Counter(icon).With<WalletReadout>([currency](WalletReadout& readout) {
        readout.currency = currency;
        // The label is the one that Counter has built below this node, so the readout need not
        // know how a counter is put together.
        readout.label = readout.GetNode().FindBelow<Label>();
    });
}

Element Wallet() {
    return Row({Balance("coin", Currency::Coins), Balance("gem", Currency::Gems)}).Height(currencyBarHeight).Top();
}

Element BuyAnotherButton(UI_NewCard& screen) {
    // Two faces lie on top of each other, gold for active and slate for inactive. Slate starts
    // hidden, and the screen can switch them through the two bound fields without rebuilding the
    // button or its price.
    const Element look = Box({
        Stretched(Shape("button").Painted(gold)).Bind(screen.cardButtonActive),
        Stretched(Shape("button").Painted(slate)).Hidden().Bind(screen.cardButtonInactive),
        Column({Caption(LocIDs::NewCard_BuyAnother).Font(40.0f), Price(Currency::Coins).Bind(screen.cardCost)})
            .Gap(0.0f)
            .Justify(0.5f)
            .Inset({24.0f, 8.0f, 24.0f, 32.0f}),
    });
    return Tappable("BuyAnother", Element(look).Named("Beckons"), [&screen] { screen.BuyAnother(); })
        .Height(190.0f)
        .Grow()
        .Animate(beckon)
        .Bind(screen.cardButtonAnim)
        .Bind(screen.buyAnotherButton);
}

// The animator sits on the whole column, but its clip moves only the node named Beckons, so the
// clover swells while the progress bar and reroll buttons stay still. There are two bars, one
// inside the clover and one beside it, and each is bound to its own field.
Element LuckyGroup(UI_NewCard& screen) {
    const Element clover = Box({Icon("clover", 92.0f).Top(8.0f),
                                Bar(green).Height(44.0f).Inset({14.0f, 0.0f}).Bottom(26.0f).Bind(screen.buttonSlider)})
                               .Named("Beckons")
                               .On(Shape("button").Painted(teal));
    const Element boost = Row({
        Column(
            {Text(LocIDs::LuckyFind_Name).AlignLeft(),
             Bar(green, {Caption(LocIDs::LuckyFind_Percentile).Bind(screen.progressText)}).Bind(screen.progressSlider)})
            .Gap(8.0f)
            .Justify(0.5f)
            .Grow(),
        Tappable("LuckyFind", clover, [] { PanelManager::EnablePanel(PanelID::LuckyBoost); })
            .Size(176.0f, 168.0f)
            .Bind(screen.luckyFindButton),
    });
    // Two ways to the same reroll: the first button shows a gem price that the screen fills in,
    // the second goes through an advert.
    const Element rerolls = Row({
        ButtonWith("RerollGems", {Text(LocIDs::NewCard_Reroll), Amount("gem", {}, 48.0f).Bind(screen.rerollCost)},
                   violet, [&screen] { screen.RerollWithGems(); })
            .Grow(),
        AdvertButton("RerollAdvert", LocIDs::NewCard_Reroll, sky, [&screen] { screen.ShowRerollAd(); })
            .Font(44.0f)
            .Grow(),
    });
    return Column({Glass({boost}).Pad({30.0f, 12.0f, 16.0f, 8.0f}), rerolls})
        .Animate(beckon)
        .Bind(screen.progressAnimator);
}

// Each call binds one more tile and one more price to the same two lists. UI_LuckyBoost looks
// these up by the number of the rarity, so the offers must be laid out in the order Normal, Epic,
// Legendary. A different order would put cards and prices on the wrong offers.
Element Offer(UI_LuckyBoost& screen, AnimalRarity rarity, Elements about) {
    const Element buy = ButtonWith("Buy" + EnumName(rarity),
                                   {Price(Currency::Gems, LocIDs::Generic_Replacement).Bind(screen.priceTMPs)}, green,
                                   [&screen, rarity] { screen.LuckyBoost(rarity); });
    // The button goes in last, below whatever texts the caller passed.
    about.push_back(Element(buy).Width(420.0f));
    return Plate(RarityColor(rarity), {Row({UnitCard(246.0f).Bind(screen.animalTiles).With<Watched>(),
                                            Column(std::move(about)).Gap(12.0f).Justify(0.5f).Grow()})})
        .Named(EnumName(rarity))
        .Pad({40.0f, 44.0f, 30.0f, 44.0f});
}

}  // namespace

void BuildNewCardScreen(Node& panels) {
    auto& screen = AddPanel<UI_NewCard>(panels, PanelID::NewCard);
    // The overlay and the Continue button share this action, so both ways out go through
    // ClosePanel.
    const Action close = [&screen] { screen.ClosePanel(); };
    MakeOverlay(screen, close);
    screen.progressLerpSpeed = 5.0f;

    // The ribbon and wallet are not part of the column but lie over it, at 16 and 160 from the
    // top. The column's opening space of 330 keeps the card clear of them.
    Lay(screen,
        {
            Backdrop(navy),
            Column({
                       Space(330.0f),
                       Box({PrizeCard(600.0f).Bind(screen.animalTile).Bind("BackArt", screen.cardBack)})
                           .Grow()
                           .Animate("animations/ui/new_card.anim")
                           .Bind(screen.animator),
                       Column({
                                  LuckyGroup(screen),
                                  Row({BuyAnotherButton(screen),
                                       kit::Button("Continue", LocIDs::Collect, green, close).Height(190.0f).Grow()}),
                              })
                           .Width(1008.0f)
                           .Enters(Entry::FromBottom),
                   })
                .Inset({margin, 0.0f, margin, 70.0f}),
            Ribbon(LocIDs::NewCard_Title, gold).Width(760.0f).Top(16.0f).Enters(Entry::FromTop),
            Wallet().Top(160.0f),
        });
    // These names must match events in new_card.anim, and screen.animator is set only by the Bind
    // in the layout above.
    screen.animator->OnEvent("PlayNewCardSound", &screen, [&screen] { screen.PlayNewCardSound(); });
    screen.animator->OnEvent("PlayAnimalSound", &screen, [&screen] { screen.PlayAnimalSound(); });
}

void BuildLuckyBoostScreen(Node& panels) {
    auto& screen = AddPanel<UI_LuckyBoost>(panels, PanelID::LuckyBoost);
    const Action close = [] { PanelManager::DisablePanel(PanelID::LuckyBoost); };
    MakeOverlay(screen, close);

    // Makes a new caption at each call, so that the Epic and Legendary offers get separate labels
    // to bind. The legendary one is bound twice, as a text to fill in and as an object that
    // UpdateCards can hide.
    const auto chance = [] { return Caption(LocIDs::LuckyFind_RarityChance).Font(38.0f); };
    // Filled by the Bind in the layout below. The lambda at the end copies the reference, since
    // this variable is gone once the function returns.
    Ref<Animator> dealer;
    Lay(screen,
        {
            Backdrop(teal),
            Sunburst(1900.0f, white.WithAlpha(0.35f)),
            Column(
                {
                    Ribbon(LocIDs::LuckyFind_Name, green).Width(760.0f).Enters(Entry::FromTop),
                    Text(LocIDs::LuckyFind_Choose),
                    Offer(screen, AnimalRarity::Normal, {Heading(LocIDs::LuckyFind_SureRankUp)}),
                    Offer(screen, AnimalRarity::Epic,
                          {Heading(LocIDs::None).Bind(screen.upgradeAnimalTextEpic),
                           chance().Bind(screen.upgradeChanceTextEpic)}),
                    Offer(screen, AnimalRarity::Legendary,
                          {Heading(LocIDs::None).Bind(screen.upgradeAnimalTextLegendary),
                           chance().Bind(screen.upgradeChanceTextLegendary).Bind(screen.upgradeChanceObjectLegendary)}),
                    kit::Button("Later", LocIDs::LuckyFind_Later, slate, close).Width(480.0f).Enters(Entry::FromBottom),
                })
                .Gap(16.0f)
                .Justify(0.5f)
                .Inset({0.0f, currencyBarHeight - 10.0f, 0.0f, gap})
                .Width(960.0f)
                .Animate(deal)
                .Bind(dealer),
            Twinkles(),
            Wallet(),
        });
    dealer->OnEvent("Appear", &screen, UI_LuckyBoost::PlayNewCardSound);
    dealer->OnEvent("Normal", &screen, UI_LuckyBoost::PlayCommonCardSound);
    dealer->OnEvent("Epic", &screen, UI_LuckyBoost::PlayEpicCardSound);
    dealer->OnEvent("Legendary", &screen, UI_LuckyBoost::PlayLegendaryCardSound);
    // The state machine goes from Deal to Idle and has no way back, so the clip has to be started
    // by hand before each opening.
    PanelManager::SubscribePreEnable(PanelID::LuckyBoost, &screen, [dealer] { dealer->Play("Deal"); });
}
