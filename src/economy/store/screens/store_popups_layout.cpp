#include "economy/store/screens/store_layouts.h"
#include "economy/store/screens/store_pieces.h"
#include "economy/store/screens/ui_ad_warning.h"
#include "economy/store/screens/ui_fpp_bundle_popup.h"
#include "economy/store/screens/ui_mini_store.h"
#include "economy/store/screens/ui_premium_pack_popup.h"
#include "economy/store/screens/ui_sale_popup.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

template <class Screen>
Screen& AddOffer(Node& popups, PopupIDs id) {
    auto& screen = AddPopup<Screen>(popups, id);
    PopupOf(screen).onPopupEnabledCallback.Subscribe(&screen, [&screen] { screen.WhenEnabled(); });
    return screen;
}

// Rays on a colour, behind what an offer shows off.
Element Showcase(Color color, float height, Elements exhibits) {
    return Box({Box({Sunburst(1000)}).Clip().Inset({10, 10, 10, 22})})
        .On(Shape("plate").Painted(color))
        .Height(height)
        .Add(std::move(exhibits));
}

// Not one of the popup's own buttons, which would close it before the purchase is made.
template <class Screen>
Element BuyButton(Screen& screen) {
    return Stack({PriceButton("Buy", [&screen] { screen.Buy(); }).Width(520).Bind(screen.costString)}).Animate(pulse);
}

void BuildPackOffer(Node& popups, PopupIDs id, int packIndex, LocIDs title, const char* emblem, Color color) {
    auto& screen = AddOffer<UI_PremiumPackPopup>(popups, id);
    screen.premiumPackIndex = packIndex;
    Lay(screen,
        {Dialog(title,
                {
                    Showcase(color, 400, {Hoard(emblem, 1.55f), SaleMarks(screen.badges)}),
                    GoodsOfPack(PackGoods::Wording::Offer, {Timer(LocIDs::None).Bind(screen.timer)}).Bind(screen.goods),
                    Note(LocIDs::Store_LimitedPurchase),
                    BuyButton(screen),
                },
                color)
             .Gap(20)});
}

void BuildBundleOffer(Node& popups) {
    auto& screen = AddOffer<UI_FppBundlePopup>(popups, PopupIDs::FppBundle);
    screen.itemTemplate = BuildBundleRow;
    const auto portrait = [&screen](float size, float x, float y) {
        return Icon("", size).At(x, y).Bind(screen.portraits);
    };
    Lay(screen, {Dialog(LocIDs::None,
                        {
                            Showcase(orange, 460,
                                     {portrait(340, -250, -20), portrait(340, 250, -20), portrait(440, 0, 10),
                                      Twinkles(), SaleMarks(screen.badges)}),
                            Plate(red).Pad({20, 20, 20, 36}).Gap(10).Bind(screen.itemsParent),
                            Row({Note(LocIDs::Store_LimitedTime).Wrap(false), Timer().Bind(screen.timer)}),
                            BuyButton(screen),
                        },
                        red)
                     .Gap(20)
                     .Bind("Title", screen.packName)});
}

Element SaleTheme(UI_SalePopup::InfoContainer& theme, const char* emblem, Color color, LocIDs title, LocIDs lead,
                  LocIDs body) {
    return Column({
                      Showcase(color, 520,
                               {Hoard(emblem, 1.55f).Nudge(0, -40),
                                Title(title).Inset({margin, 0}).Top(gap).Bind(theme.titleText)}),
                      Lead(lead).Bind(theme.bodyText1),
                      Body(body).Bind(theme.bodyText2),
                      Timer(LocIDs::None).Bind(theme.timerText),
                  })
        .Bind(theme.rootContainer);
}

void BuildSale(Node& popups) {
    using enum LocIDs;
    auto& screen = AddOffer<UI_SalePopup>(popups, PopupIDs::SalePopup);
    screen.timerLocID = Store_EndTimer;
    auto& themes = screen.infoContainers;
    themes.resize(2);
    Lay(screen,
        {Dialog(Store_Sale,
                {
                    SaleTheme(themes[0], "chest_kingdom_open", red, Store_BlackFriday_PopUp_Title,
                              Store_BlackFriday_PopUp01, Store_BlackFriday_PopUp02),
                    SaleTheme(themes[1], "frost", sky, Store_Arctic_Popup_Title, Store_Arctic_Popup01,
                              Store_Arctic_Popup02),
                    Row({PopupButton("Store", Store, green).Grow(), PopupButton("Later", Confirm_Close, slate).Grow()})
                        .Part("Store", [](Node& store) { store.MoveToFront(); }),
                },
                red)});
}

void BuildAdWarning(Node& popups) {
    auto& screen = AddOffer<UI_AdWarning>(popups, PopupIDs::AdWarning);
    Lay(screen, {PopupDialog({
                    Box({Sunburst(400, gold), Icon("no_ads", 220)}).Height(230),
                    PopupBody(),
                    Well({Lead(LocIDs::Store_Title_FPP), GoodsOfPack(PackGoods::Wording::AdWarning).Bind(screen.goods),
                          Lead(LocIDs::Store_FirstPurchase).Bind(screen.priceText)}),
                    Row({PopupButton("No", LocIDs::Confirm_No, red).Grow(),
                         PopupButton("Ok", LocIDs::Confirm_Ok, green).Grow()}),
                })});
}

void BuildMiniStore(Node& popups) {
    auto& screen = AddPopup<UI_MiniStore>(popups, PopupIDs::MiniStore);
    screen.coinTemplate = BuildCoinTile;
    screen.gemTemplate = BuildGemTile;
    screen.offerwallPlacement = "MiniStore";
    const Element shelf = Grid({266, 420}, 3).Gap(13);
    Lay(screen, {Dialog(LocIDs::None,
                        {
                            Element(shelf).Bind(screen.coinsParent),
                            Element(shelf).Bind(screen.gemsParent),
                            ButtonWith("FreeGems", {Amount("gems_2", LocIDs::FreeGems)}, sky,
                                       [&screen] { screen.OfferwallOnClick(); })
                                .Width(600)
                                .Bind(screen.offerwallButton),
                        })
                     .Bind("Title", screen.Title)});
}

}  // namespace

void BuildStorePopups(Node& popups) {
    BuildPackOffer(popups, PopupIDs::BeginnerPack, 0, LocIDs::Store_Title_FPP, "gift", sky);
    BuildPackOffer(popups, PopupIDs::PremiumPack, 1, LocIDs::Store_Title_Premium, "crown", violet);
    BuildBundleOffer(popups);
    BuildSale(popups);
    BuildAdWarning(popups);
    BuildMiniStore(popups);
}
