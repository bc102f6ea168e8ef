/*
 * Describes the store screen as a tree of kit elements and binds its widgets to the fields that
 * the screen and tile components use at run time. BuildStoreScreen first sets the templates of the
 * three catalogue shelves, then lays out the fixed tiles and the empty grids that those templates
 * will fill. Tiles with a component of their own add it to their node first, so that labels,
 * pictures and button actions can be tied to it. Many texts start as LocIDs::None because the
 * component supplies the words later.
 */
#include "army/catalogue/animal_rarity.h"
#include "economy/offerwall/offerwall_handler.h"
#include "economy/store/screens/store_layouts.h"
#include "economy/store/screens/store_pieces.h"
#include "economy/store/screens/ui_card_pack.h"
#include "economy/store/screens/ui_featured_unit.h"
#include "economy/store/screens/ui_fpp_bundle.h"
#include "economy/store/screens/ui_premium_pack.h"
#include "economy/store/screens/ui_store_screen.h"
#include "services/adverts/rewarded_ad_handler.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Three tiles of 320 take 960 of the 1080, which leaves 120 for the gaps and the side margins.
constexpr float shelfWidth = 1080;
constexpr float tileWidth = 320;

// The figure on a bundle's tile is the last and best of its units.
struct BundleLook {
    // Also the name of the product, as the store's list of purchases spells it.
    const char* buyButton;
    Color color;
    Animals hero;
    int heroRank;
};

// BuildStoreScreen places the tiles in this order, and the store screen fills them by position
// from the catalogue's unit packs. Moving an entry here without moving its record would put one
// bundle's contents under another's picture and colour.
constexpr BundleLook bundleLooks[] = {
    {"FppBundleSpartan", red, Animals::KingLeonidas, 3},
    {"FppBundleMilitary", teal, Animals::Tank, 3},
    {"FppBundleSpace", violet, Animals::SpaceJet, 4},
};

// The suffix keeps the name apart from that of the buy button on the same tile: BasicPack gives
// BasicPackOdds.
Element InfoButton(const std::string& product, Action action) {
    return RoundButton(product + "Odds", "info", sky, std::move(action)).Scale(0.8f).Top(90).Left(10);
}

Element Awning() {
    // Blocks keeps touches on the awning from reaching what lies beneath it.
    return Box({Stretched("kit/awning.svg").Size(1440, 240)}).Height(240).Top().Blocks().Enters(Entry::FromTop);
}

Element NoAdsBanner() {
    return Paper({Row(
        {Icon("no_ads", 140),
         Column({Lead(LocIDs::Store_RemoveAds).AlignLeft(), Note(LocIDs::Store_NoAds).AlignLeft()}).Gap(0).Grow()})});
}

// The component is added before the elements are described, since the bindings and the buy action
// hold references into it. Those references stay good because the component lives on the node that
// owns the widgets.
void BuildBundle(Node& node, const BundleLook& look) {
    auto& tile = node.Add<UI_FppBundle>();
    // The item rows are not laid out here. The tile gets this template and the bound itemsParent
    // column to put them in.
    tile.itemTemplate = BuildBundleRow;
    tile.previewUnitIndex = 2;
    tile.renderedUnitDisplayRank = look.heroRank;
    // The entry must exist before the layout below, which binds a label to animalLocs[0].
    tile.animalLocs = {{look.hero}};
    // A faint white layer over the main picture. Its image is additive, so it brightens the pixels
    // below and does not veil them, and the blink animation makes it come and go.
    const Element sheen = Art().Tint(white.WithAlpha(0.12f)).Animate(blink).Bind(tile.sheenImage).Do([](Node& image) {
        image.Get<Image>()->additive = true;
    });
    // The plate has three rows: name and time left, picture and contents, description and price.
    // The sale marks are added to the plate afterwards and not to a row, so they take no space
    // from the rows.
    Plate(look.color,
          {
              Row({Title(LocIDs::None).AlignLeft().Grow().Bind(tile.packName), Timer().Bind(tile.timer)}),
              Row({Box({Sunburst(520), Box({Art().Bind(tile.mainImage), sheen}).Size(470), Twinkles()}).Size(400, 380),
                   Column().Gap(10).Grow().Bind(tile.itemsParent)}),
              Row({Text(LocIDs::Store_IAP_Animals).Wrap().Grow().Bind(tile.animalLocs[0].locLabel),
                   PriceButton(look.buyButton, [&tile] { tile.Buy(); }).Width(400).Bind(tile.costString)}),
          })
        .Add({SaleMarks(tile.badges)})
        .BuildOn(node);
}

Element Bundle(const BundleLook& look) {
    // The look is captured by reference, which holds because bundleLooks has static storage. A
    // temporary look passed here would be gone when the node is built.
    return Element("Bundle", [&look](Node& node) { BuildBundle(node, look); });
}

// Shared by the starter and the premium pack, which differ in product, emblem and colour. The
// product names the price button, and with Odds added the info button.
Element Pack(const std::string& product, const char* emblem, Color color) {
    // The arguments are copied, because the node is built after this function has returned. The
    // emblem is copied as a pointer, so it must be a literal or something that lives as long.
    return Element("Pack", [=](Node& node) {
        auto& tile = node.Add<UI_PremiumPack>();
        Plate(color,
              {
                  Row({Hoard(emblem, 1.0f), Column({Title(LocIDs::None).AlignLeft().Bind(tile.packName),
                                                    Caption(LocIDs::Store_LimitedPurchase).AlignLeft()})
                                                .Gap(0)
                                                .Grow()}),
                  GoodsOfPack(PackGoods::Wording::Tile).Bind(tile.goods),
                  Row({RoundButton(product + "Odds", "info", sky, [&tile] { tile.ShowCardPackDescription(); }),
                       Spacer(), PriceButton(product, [&tile] { tile.Buy(); }).Width(400).Bind(tile.costString)}),
              })
            .Add({SaleMarks(tile.badges)})
            .BuildOn(node);
    });
}

// Used for both offers of the day. The name goes to the buy button, and isNew tells the component
// which of the two it serves.
Element DailyOffer(const char* name, LocIDs heading, bool isNew) {
    return Element("Offer", [=](Node& node) {
        auto& tile = node.Add<UI_FeaturedUnit>();
        tile.isNew = isNew;
        Elements backgrounds;
        // One plate is made for each rarity, in the order of the enum, and BindChildren hands them
        // over in that order. The tile can therefore find a background by the number of its
        // rarity.
        for (const AnimalRarity rarity : EnumValues<AnimalRarity>())
            backgrounds.push_back(Stretched(Shape("plate").Painted(RarityColor(rarity))));
        // The outer Box stacks its parts: the backgrounds, the column of contents and the sale
        // marks. The same Art is bound twice, as the portrait's parent and as its image, so both
        // fields lead to one node.
        Box({
                Box(backgrounds).BindChildren(tile.backgrounds),
                Column(
                    {
                        Text(heading).Tint(sunlight),
                        Box({Sunburst(430, white), Art().Inset(-10).Bind(tile.portraitParent).Bind(tile.animalImage)})
                            .Grow(),
                        Heading(LocIDs::None).Font(50).Bind(tile.animalName),
                        Caption(LocIDs::None).Wrap().Height(92).Bind(tile.animalDescription),
                        Timer(LocIDs::Generic_Replacement).Bind(tile.refreshTime),
                        ButtonWith(name, {Price(Currency::Gems, LocIDs::Generic_Replacement).Bind(tile.priceText)},
                                   green, [&tile] { tile.Buy(); }),
                    })
                    .Gap(8)
                    .Pad({28, 24, 28, 36}),
                SaleMarks(tile.badges),
            })
            .Height(820)
            .Grow()
            .BuildOn(node);
    });
}

Element CardPackTile(const std::string& name, const char* picture, Color color) {
    return Element("Pack", [=](Node& node) {
        // The price has two bindings: the amount goes to currencyCost, and its child named Icon to
        // currencyIcon, so the component can change the currency shown.
        auto& tile = node.Add<UI_CardPack>();
        Plate(color,
              {
                  Heading(LocIDs::None).Font(50).Bind(tile.packName),
                  Box({Sunburst(420, white), Icon(picture, 280).Turn(-6),
                       Amount("card", "", 48).Bottom().Right().Bind(tile.cardsAmount)})
                      .Height(290),
                  ButtonWith(name, {Price(Currency::Gems).Bind(tile.currencyCost).Bind("Icon", tile.currencyIcon)},
                             green, [&tile] { tile.Buy(); }),
              })
            .Add({InfoButton(name, [&tile] { tile.ShowDescription(); }), SaleMarks(tile.badges)})
            .Grow()
            .BuildOn(node);
    });
}

// Has no component of its own: the widgets are bound to the store screen, which refreshes them.
Element FreeCoins(UI_StoreScreen& screen) {
    // The button and the timer share the end of the row, and the screen shows one or the other.
    // The timer is bound both as a node to hide and as a label to fill. The whole plate is
    // freeCoinsObject, the target to which the store can scroll.
    return Plate(gold,
                 {Row({
                     Box({Glow(300), Icon("coins_3", 200)}).Size(200),
                     Column({Text(LocIDs::Store_GetCoins).AlignLeft(), Title().AlignLeft().Bind(screen.adsCoinAmount),
                             Caption(LocIDs::Store_AdsWatched).AlignLeft().Bind(screen.adsWatched)})
                         .Gap(0)
                         .Grow(),
                     AdvertButton("FreeCoins", LocIDs::Free, sky, [&screen] { screen.WatchAd(); })
                         .Width(360)
                         .With<RewardedAdHandler>(
                             [](RewardedAdHandler& handler) { handler.button = handler.GetNode().Get<::Button>(); })
                         .Bind(screen.adsWatchButton),
                     Timer(LocIDs::Generic_Replacement)
                         .Bind(screen.adWatchRefreshTime)
                         .Bind(screen.adWatchRefreshTimeText),
                 })})
        .Bind(screen.freeCoinsObject);
}

// The offerwall handler sits on the node of the plate and receives both the click and the button.
// The button is written kit::Button because the engine has a global Button too, and the plain name
// would be ambiguous here.
Element FreeGems() {
    return Element("Offerwall", [](Node& node) {
        auto& handler = node.Add<OfferwallHandler>();
        Plate(teal, {Row({
                        Box({Glow(300), Icon("gems_3", 180)}).Size(200, 180),
                        Column({Heading(LocIDs::FreeGems).AlignLeft(),
                                Caption(LocIDs::Offerwall_GetGemsWatch).Wrap().AlignLeft()})
                            .Gap(0)
                            .Grow(),
                        kit::Button("FreeGems", LocIDs::Ministore_EarnGems, violet, [&handler] { handler.OnClick(); })
                            .Width(330)
                            .Bind(handler.button),
                    })})
            .BuildOn(node);
    });
}

}  // namespace

// Runs before the screen's first frame needs the shelves: AddTile calls the templates and adds to
// the grids bound here.
void BuildStoreScreen(Node& panels) {
    auto& screen = AddPanel<UI_StoreScreen>(panels, PanelID::Store);
    PanelOf(screen).panelsToShow = {PanelID::Currency, PanelID::Nav};
    // These build a single tile. How many there are is decided later by the catalogue.
    screen.chests.tileTemplate = BuildChestTile;
    screen.coins.tileTemplate = BuildCoinTile;
    screen.gems.tileTemplate = BuildGemTile;

    // Repeated bindings to fppBundles append to one list, so the order of these lines is the order
    // of the tiles in it. The three grids start empty and are bound as shelf parents, which also
    // makes them scroll targets and the source of the currency tiles handed to other screens.
    Element shelves = Column({
        NoAdsBanner().Bind(screen.noAdsBanner),
        Bundle(bundleLooks[0]).Bind(screen.fppBundles),
        Bundle(bundleLooks[1]).Bind(screen.fppBundles),
        Bundle(bundleLooks[2]).Bind(screen.fppBundles),
        Section(LocIDs::Store_SpecialOffer),
        FreeCoins(screen),
        Row({DailyOffer("DailyDeal", LocIDs::Store_DailyDeal, false).Bind(screen.dailyAnimal),
             DailyOffer("NewRelease", LocIDs::Store_Title_NewRelease, true).Bind(screen.newAnimal)}),
        Pack("FPPStarterPack", "gift", sky).Bind(screen.fpp),
        Pack("PremiumPack_1", "crown", violet).Bind(screen.premiumPack),
        Section(LocIDs::Store_Title_CardPacks),
        Row({CardPackTile("BasicPack", "pack_basic", sky).Bind(screen.cardPack),
             CardPackTile("SuperPack", "pack_super", violet).Bind(screen.superCardPack)}),
        Section(LocIDs::Store_Title_Chests),
        Grid({tileWidth, 680}, 3).Gap(gap).Bind(screen.chests.parent),
        Section(LocIDs::Gems),
        Grid({tileWidth, 460}, 3).Gap(gap).Bind(screen.gems.parent),
        FreeGems(),
        Section(LocIDs::Coins),
        Grid({tileWidth, 460}, 3).Gap(gap).Bind(screen.coins.parent),
    });
    // The scrolling area starts below the currency bar and reaches one gap behind the navigation
    // bar. The padding of three margins at the end lets the last row scroll clear of it.
    Lay(screen, {
                    Backdrop(navy),
                    Scroll(shelves.Width(shelfWidth).Pad({margin, 120, margin, 3 * margin}).Gap(28))
                        .Inset({0, currencyBarHeight, 0, navBarHeight - gap})
                        .Bind(screen.scroll),
                    Awning(),
                });
}
