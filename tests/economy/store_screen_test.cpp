

/*
 * Plays through the store on a simulated phone, checking what purchases, adverts and clock changes
 * do to the player's coins, gems and units. A typical test opens the menu at a chosen level and
 * save, reads the holdings, taps controls by name, and compares the difference with the goods
 * expected. Settings and data files have to be written before the menu opens, while flags for a
 * running game are changed on the live settings. Buying goes through two helpers: one scrolls to a
 * tile and taps it, the other confirms the sheet and clears the reveal screens. The last test
 * stands apart and checks the scene against the panel and popup enums.
 */
#include <fstream>
#include <set>

#include "army/catalogue/animals_container.h"
#include "army/levels/challenges_container.h"
#include "core/save/save_manager.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "platform/settings.h"
#include "services/adverts/ad_manager.h"
#include "support/data_overlay.h"
#include "support/menu_test.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

// Coins, gems and units.
using Goods = std::array<int, 3>;

// Adds only helpers to the menu fixture and keeps no state of its own; the phone and its home
// folder are inherited.
class Shopping : public MenuTest {
protected:
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a caller goes on to open the menu.
    void UseSettings(const Json& settings) { std::ofstream(home / "settings.json") << settings; }

    void OpenStore(int level, const Json& save = Json::object()) {
        OpenMenu(level, save);
        Tap("Nav/Store");
        Await("Store");
    }

    // Looks down the store from where it is, and then up.
    void ScrollTo(const std::string& name) {
        // Looks the control up afresh on each call, because a swipe moves it. A control that is
        // not found counts as out of reach, so a wrong name uses up all the swipes of both
        // directions and is then left to the caller's tap to report.
        const auto inReach = [&name] {
            const auto control = ScreenView::FindControl("Store/" + name);
            return control && control->point.y > 140 && control->point.y < 820;
        };
        // The first pull drags from y 680 to 280, the second from 280 to 680, with at most 12
        // swipes each. Once the control lies between 140 and 820 both loops stop, so a tile
        // already in view is not moved.
        for (const float pull : {-400.0f, 400.0f}) {
            for (int swipes = 0; swipes < 12 && !inReach(); ++swipes) {
                phone->Drag({8, 480 - pull / 2}, {8, 480 + pull / 2});
                phone->Tap(Vec2(8, 480));
                phone->Wait(0.3);
            }
        }
        phone->Wait(0.5);
    }

    // Only starts a purchase. A tile that opens the payment sheet still needs Finish, or a tap on
    // the sheet's own buttons.
    void Choose(const std::string& name) {
        ScrollTo(name);
        Tap("Store/" + name);
    }

    // Pays if the sheet asks, and taps through whatever is revealed. Answers whether anything was.
    bool Finish() {
        // Tiles paid for with gems, or opened for nothing, may bring up no sheet, so its absence
        // is not an error.
        if (CanTap("Purchase/Buy")) Tap("Purchase/Buy");
        bool revealed = false;
        // Runs until none of the three screens is open. The limit of 20 rounds keeps a reveal that
        // never closes from hanging the test; the caller's checks then fail instead.
        for (int taps = 0; taps < 20 && ScreenView::IsOpen("OpeningPack|Unlock|TotalPacks"); ++taps) {
            revealed = true;
            for (const char* control :
                 {"OpeningPack/Skip", "Unlock/Skip", "TotalPacks/Continue", "OpeningPack/Continue"}) {
                // Asked anew before each tap, since the tap before it may have closed the screen
                // that holds the next control.
                if (CanTap(control)) Tap(control);
            }
            phone->Wait(0.5);
        }
        return revealed;
    }

    // Ends the running game and starts another on the same home folder, so only what had reached
    // the files survives. GoogleTest calls TearDown once more after the test, so it has to bear
    // being run several times.
    void PowerCut() {
        TearDown();
        phone.reset();
        phone.emplace(TestPhone::Options{.home = home.Path()});
        Await("Splash");
        Tap("Splash/Start");
        Await("MainMenu");
    }

    static Goods Holdings() { return {Coins(), Gems(), ArmySize()}; }
    // Reads the holdings again at the time of the call, so it belongs after Finish. Spending comes
    // out negative: a pack of five units for 100 gems gives {0, -100, 5}.
    static Goods GainSince(Goods before) { return {Coins() - before[0], Gems() - before[1], ArmySize() - before[2]}; }
    static int Saved(SavedInts slot) { return MasterManager::SaveManager().GetInt(slot); }
    static bool ShowsPart(std::string_view part) {
        return std::ranges::any_of(ScreenView::Texts(),
                                   [part](const auto& shown) { return shown.text.find(part) != std::string::npos; });
    }
    // Being scrolled out of view makes no difference here, unlike a hidden parent, which makes the
    // tile count as gone. A node that does not exist also answers false.
    static bool IsOnSale(std::string_view button) {
        const Ref<Node> node = World::Current().Root().FindDescendant(button);
        return node && node->IsActiveInHierarchy();
    }
};

TEST_F(Shopping, EveryTileGivesExactlyItsGoods) {
    // The 2000 comes back below as the coins of coinPackSmall and the 250 as the price of
    // SuperPack. The entries of -1 are not taken as amounts: those tiles are expected to give
    // 17500 and 60000 coins and to cost 100 gems.
    UseSettings({{"remote", {{"CoinPackAmountsGiven", "2000,-1,-1"}, {"CardPackCosts", "-1,250"}}}});
    // 50 gems cannot pay for BasicPack, so the order of the table matters. The starter and premium
    // packs come first and raise the balance to 50 + 500 + 1500 = 2050, which covers the 100 and
    // 250 gems of the two packs after them.
    OpenStore(12, {{"Gems", 50}});
    const std::pair<const char*, Goods> tiles[] = {
        {"FppBundleSpartan", {0, 0, 5}},
        {"FppBundleMilitary", {0, 0, 5}},
        {"FppBundleSpace", {0, 0, 5}},
        {"FPPStarterPack", {10000, 500, 15}},
        {"PremiumPack_1", {40000, 1500, 31}},
        {"BasicPack", {0, -100, 5}},
        {"SuperPack", {0, -250, 5}},
        {"PuppyChest", {0, 0, 5}},
        {"BeastChest", {0, 0, 8}},
        {"KingdomChest", {0, 0, 12}},
        {"TinyGemPack", {0, 100, 0}},
        {"SmallGemPack", {0, 500, 0}},
        {"NormalGemPack", {0, 1250, 0}},
        {"LargeGemPack", {0, 2500, 0}},
        {"HugeGemPack", {0, 5000, 0}},
        {"MassiveGemPack", {0, 10000, 0}},
        {"coinPackSmall", {2000, -80, 0}},
        {"coinPackMedium", {17500, -400, 0}},
        {"coinPackLarge", {60000, -1200, 0}},
    };
    for (const auto& [name, goods] : tiles) {
        const Goods before = Holdings();
        Choose(name);
        // Only goods with units are revealed. Coins and gems arrive without an opening screen, so
        // Finish has to answer false for them.
        EXPECT_EQ(Finish(), goods[2] > 0) << name;
        EXPECT_EQ(GainSince(before), goods) << name;
    }
    EXPECT_TRUE(Shows("x2000"));
    for (const char* oneOff : {"FppBundleSpartan", "FppBundleSpace", "FPPStarterPack", "PremiumPack_1"}) {
        EXPECT_FALSE(IsOnSale(oneOff)) << oneOff;
    }
}

TEST_F(Shopping, EveryOfferOfTheMenuGivesItsGoodsAndIsThenGone) {
    OpenMenu(19);
    // The button and the popup it opens have different names, so both are listed. At this level
    // the premium pack is worth 50000 coins and 2000 gems, against 40000 and 1500 in the table for
    // level 12 above.
    const struct {
        const char *button, *popup;
        Goods goods;
    } offers[] = {
        {"UnitBundle", "FppBundle", {0, 0, 5}},
        {"StarterPack", "BeginnerPack", {10000, 500, 15}},
        {"PremiumPack", "PremiumPack", {50000, 2000, 31}},
    };
    for (const auto& offer : offers) {
        const Goods before = Holdings();
        Tap(fmt::format("MainMenu/{}", offer.button));
        Tap(fmt::format("{}/Buy", offer.popup));
        // Cancelling must leave the offer's popup open, because the next tap presses its Buy
        // button again without reopening it.
        Tap("Purchase/Cancel");
        Tap(fmt::format("{}/Buy", offer.popup));
        EXPECT_TRUE(Finish());
        EXPECT_EQ(GainSince(before), offer.goods) << offer.popup;
        // The popup has to close by itself after the sale; the next round taps the main menu
        // straight away.
        EXPECT_FALSE(ScreenView::Popup());
    }
    // The offers were bought from the main menu, so this shows that the store's tiles share the
    // same record of what has been sold.
    Tap("Nav/Store");
    for (const char* oneOff : {"FppBundleSpartan", "FPPStarterPack", "PremiumPack_1"})
        EXPECT_FALSE(IsOnSale(oneOff)) << oneOff;
}

TEST_F(Shopping, TheWarningOfAdvertsSellsTheStarterPackWhichEndsTheStoresBanner) {
    OpenStore(21);
    EXPECT_TRUE(Shows("No more adverts!"));
    const Goods before = Holdings();
    AdManager::ShowAdWarning();
    Await("popup:AdWarning");
    EXPECT_TRUE(Shows("10K coins"));
    // The price is taken from the store manager rather than written out, so the check holds
    // whatever price it reports.
    EXPECT_TRUE(ShowsPart(StoreManager::Instance().GetPrice(PurchaseTypes::FPPStarterPack)));
    Tap("AdWarning/Ok");
    Finish();
    EXPECT_EQ(GainSince(before), (Goods{10000, 500, 15}));
    EXPECT_FALSE(Shows("No more adverts!"));
}

// Tries three ways of failing on the same tile: the Cancel button, the back key, and a payment
// that is confirmed but refused. If one of them left the screen blocked, the next Choose could not
// go on.
TEST_F(Shopping, APurchaseThatDoesNotGoThroughGivesNothingAndFreesTheScreen) {
    OpenStore(12);
    const Goods before = Holdings();
    Choose("FppBundleSpartan");
    Tap("Purchase/Cancel");
    Choose("FppBundleSpartan");
    Back();
    // Set on the live settings because the game is already running, and only now, so that the
    // first two attempts end by the player's own choice.
    Settings::Current().simulate.purchaseFails = true;
    Choose("FppBundleSpartan");
    EXPECT_FALSE(Finish());
    EXPECT_EQ(Holdings(), before);
    EXPECT_TRUE(CanTap("Store/FppBundleSpartan"));
}

TEST_F(Shopping, AOneOffThatIsCutOffArrivesAfterTheRestartAndLeavesTheShelf) {
    const std::pair<const char*, Goods> oneOffs[] = {{"FppBundleSpartan", {0, 0, 5}},
                                                     {"FPPStarterPack", {10000, 500, 15}}};
    for (const auto& [name, goods] : oneOffs) {
        OpenStore(12);
        const Goods before = Holdings();
        Choose(name);
        // Remembers the account as it was before paying. The file may not exist yet, which reads
        // as empty text and still differs from whatever is written later.
        const std::string account = ReadFile(home / "store-account.json").value_or("");
        // Presses the button directly instead of calling Finish, which would go on through the
        // reveal and past the moment the test needs.
        phone->Press(ScreenView::FindControl("Purchase/Buy").value().point);
        phone->Release();
        // A change in the account file shows that the payment has been recorded. The wait ends as
        // soon as that happens, so that the power can be cut before the goods are handed over.
        ASSERT_TRUE(phone->WaitUntil([&] { return ReadFile(home / "store-account.json").value_or("") != account; }, 2));
        // Asserted rather than expected: had the goods already arrived, the restart would have
        // nothing left to deliver and the test would prove nothing.
        ASSERT_EQ(Holdings(), before);
        PowerCut();
        EXPECT_EQ(GainSince(before), goods) << name;
        Tap("Nav/Store");
        EXPECT_FALSE(IsOnSale(name));
    }
}

TEST_F(Shopping, TheDailyOffersSellTheirUnitsUntilMidnight) {
    OpenStore(12,
              {{"Gems", 5000}, {"LastStoreRefreshDate", "2030-01-01"}, {"FeaturedAnimalID", 0}, {"NewAnimalID", 999}});
    // An ID of 0 is a real unit and not a missing value, so the saved deal must survive opening
    // the store on the day it was made.
    EXPECT_EQ(Saved(SavedInts::FeaturedAnimalID), 0);
    // The deal is bought twice in a row to show that one sale does not use it up, and then the new
    // release once.
    for (const bool isNew : {false, false, true}) {
        const int id = Saved(isNew ? SavedInts::NewAnimalID : SavedInts::FeaturedAnimalID);
        const int cost = MasterManager::StoreInfo().GetFeaturedAnimalCost(
            MasterManager::AnimalsContainer().GetAnimalRarity(id), isNew);
        // The count can be below zero for a unit that is not owned. Without the clamp, a count of
        // -1 would make the check after the purchase expect 0 instead of 1.
        const int owned = std::max(0, MasterManager::ArmyManager().GetAmountOwned(id));
        const Goods before = Holdings();
        Choose(isNew ? "NewRelease" : "DailyDeal");
        EXPECT_TRUE(Finish());
        EXPECT_EQ(GainSince(before), (Goods{0, -cost, 1}));
        EXPECT_EQ(MasterManager::ArmyManager().GetAmountOwned(id), owned + 1);
    }

    // A set drops repeats, and a new deal may happen to equal an earlier one. So six days need
    // only produce two different units, not six.
    std::set<int> deals;
    for (int day = 0; day < 6; ++day) {
        StayAway(aDay);
        deals.insert(Saved(SavedInts::FeaturedAnimalID));
        EXPECT_NE(Saved(SavedInts::FeaturedAnimalID), Saved(SavedInts::NewAnimalID));
        // Matches 13:50 to 13:59, so the clock stands shortly after 10:00. Whole days away keep
        // the time of day, which is why one text fits all six rounds.
        EXPECT_TRUE(ShowsPart("13:5")) << "the time to midnight";
    }
    EXPECT_GT(deals.size(), 1U);
}

TEST_F(Shopping, FreeCoinsRunOutAndReturnAfterTimeAway) {
    OpenStore(12);
    const Goods before = Holdings();
    for (int advert = 0; advert < 3; ++advert) {
        Choose("FreeCoins");
        WatchAdvert();
    }
    // Three adverts at 2500 coins each.
    EXPECT_EQ(GainSince(before), (Goods{7500, 0, 0}));
    EXPECT_FALSE(CanTap("Store/FreeCoins"));
    // The wait is twelve hours with some seconds already gone. Half a day more therefore passes
    // its end, and the counter starts again from zero.
    EXPECT_TRUE(ShowsPart("11:59:"));
    StayAway(aDay / 2);
    EXPECT_TRUE(CanTap("Store/FreeCoins"));
    EXPECT_TRUE(Shows("Watched: 0/3"));
}

TEST_F(Shopping, ABundleThatRunsOutClosesItsPopupAndMakesWayForTheNext) {
    OpenMenu(12);
    Tap("MainMenu/UnitBundle");
    Await("popup:FppBundle");
    StayAway(2 * aDay + 1);
    // Another popup may have opened during the absence, so this only rules out the expired one.
    // Whatever is open is then closed, or it would cover the menu button.
    EXPECT_NE(ScreenView::Popup(), PopupIDs::FppBundle);
    while (ScreenView::Popup()) Back();
    Tap("MainMenu/UnitBundle");
    EXPECT_TRUE(CanTap("Store/FppBundleMilitary"));
}

TEST_F(Shopping, AClockThatIsSetBackLeavesEveryTabWorkingAndRenewsNothing) {
    // All three adverts are used up, with the wait counted from 09:00 on the first of January, so
    // the free coins begin the test switched off.
    OpenStore(21,
              {{"Gems", 500}, {"BasicChests", 1}, {"StoreAdsWatched", 3}, {"StoreAdStartTime", "2030-01-01T09:00:00"}});
    const int deal = Saved(SavedInts::FeaturedAnimalID);
    StayAway(-400 * aDay);
    // Store comes last because the checks after the loop need its screen. Home is the one tab
    // whose panel has a different name.
    for (const std::string tab : {"Collection", "Challenges", "Missions", "Home", "Store"}) {
        while (ScreenView::Popup()) Back();
        Tap("Nav/" + tab);
        EXPECT_TRUE(ScreenView::IsOpen(tab == "Home" ? "MainMenu" : tab)) << tab;
    }
    EXPECT_EQ(Saved(SavedInts::FeaturedAnimalID), deal);
    EXPECT_FALSE(IsOnSale("FreeCoins"));
    Choose("DailyDeal");
    EXPECT_TRUE(Finish());
    // 400 days back and 401 forward come to one day ahead of the start, well past the twelve hours
    // that the adverts need.
    StayAway(401 * aDay);
    EXPECT_TRUE(IsOnSale("FreeCoins"));
}

TEST_F(Shopping, TheMiniStoreFollowsWhatThePlayerIsShortOf) {
    UseSettings({{"simulate", {{"storeDoesNotStart", true}}}});
    OpenMenu(12, {{"Gems", 0}, {"Coins", 0}});
    // The question itself opens the mini store when the answer is no, so its result can be ignored
    // here.
    MasterManager::InventoryManager().HasEnoughCurrency(1, Currency::Coins);
    Await("popup:MiniStore");
    EXPECT_FALSE(CanTap("MiniStore/FreeGems"));
    // The coin pack is paid for with gems and the player has none, so the tap turns the request
    // for coins into one for gems.
    Tap("MiniStore/coinPackSmall");
    EXPECT_TRUE(Shows("Need more gems?"));
    EXPECT_TRUE(CanTap("MiniStore/MassiveGemPack"));
    EXPECT_TRUE(Shows("Unavailable"));

    // The simulated failure has to be cleared before purchasing is started again, or the second
    // start would fail like the first.
    Settings::Current().simulate = {};
    StoreManager::Instance().Purchaser().InitializePurchasing();
    phone->Wait(1);
    EXPECT_FALSE(Shows("Unavailable"));
    Tap("MiniStore/TinyGemPack");
    Finish();
    Back();
    EXPECT_FALSE(ScreenView::Popup()) << "the second request was dropped";

    MasterManager::InventoryManager().HasEnoughCurrency(1, Currency::Coins);
    Await("popup:MiniStore");
    Tap("MiniStore/coinPackSmall");
    // The tiny gem pack brought 100 gems and the coin pack took 80, which leaves 20. No coin
    // amounts are set here, so the small pack gives 3000 rather than the 2000 of the first test.
    EXPECT_EQ(Holdings(), (Goods{3000, 20, 1}));
}

TEST_F(Shopping, TheSaleTakesItsLastThemeForAnUnknownOneAndLeadsToTheMarkedTiles) {
    UseSettings({{"remote",
                  {{"SalePopupDateTimeEnd", "2030-01-03T10:00:00"},
                   {"SalePopupAssetSet", 9},
                   {"UnitPackSpartanSaleTagIsOn", true},
                   {"UnitPackSpartanSaleTagPercentage", 30}}}});
    OpenMenu(12);
    Tap("MainMenu/Sale");
    EXPECT_TRUE(Shows("Ice Age sale!"));
    Tap("SalePopup/Store");
    Await("Store");
    EXPECT_TRUE(Shows("-30%"));
}

TEST_F(Shopping, AnAdvertBuysATryAtAChallenge) {
    OpenMenu(21);
    const Ref<ChallengeInfo> track =
        MasterManager::ChallengesContainer().GetChallengeInfo(ChallengeLevel::ForestFrenzy);
    while (!track->OutOfEnergy()) track->UseEnergy();
    Tap("Nav/Challenges");
    const Goods before = Holdings();
    Tap("Challenges/Play");
    // With no energy left, Play leads to the advert; the battle's set-up screen may open only once
    // that has been watched.
    EXPECT_FALSE(ScreenView::IsOpen("BattlefieldSetUp"));
    WatchAdvert();
    Await("BattlefieldSetUp");
    EXPECT_EQ(Holdings(), before);
}

TEST_F(Shopping, AnAdvertRerollsACardForNothing) {
    // Has to outlive the whole test and be filled before the menu opens, so that the game reads
    // the changed rewards. Lowering the unlock level from 20 to 8 brings the reroll within reach
    // of a player at level 12.
    const DataOverlay data;
    data.Write("economy/rewards.json",
               ReplaceAll(Assets::ReadText("economy/rewards.json"), R"("unlockLevel": 20)", R"("unlockLevel": 8)"));
    OpenMenu(12, {{"Coins", 2000}, {"Gems", 100}});
    EnterCampaign();
    Tap("BattlefieldSetUp/Buy");
    Await("NewCard");
    // Taken while the first card is on show, so the one unit gained is the second card. If the
    // reroll took the first card back, the gain would be 0.
    const Goods before = Holdings();
    Tap("NewCard/RerollAdvert");
    WatchAdvert();
    EXPECT_EQ(GainSince(before), (Goods{0, 0, 1})) << "the first card stays";
}

TEST_F(MenuTest, EveryPanelAndPopupThatIsStillInUseIsInTheScene) {
    OpenMenu(12);
    // A new enum value fails this test until it is either placed in the scene or listed here as
    // retired.
    const std::vector retiredPanels = {PanelID::Popups, PanelID::Pregame, PanelID::Upgrade, PanelID::Loading};
    const std::vector retiredPopups = {PopupIDs::NotEnoughCurrency, PopupIDs::LockedTree, PopupIDs::CurrentBonuses,
                                       PopupIDs::AcornSources, PopupIDs::IdleFull};
    for (const PanelID id : EnumValues<PanelID>()) {
        EXPECT_TRUE(Includes(retiredPanels, id) || PanelManager::PanelExists(id)) << EnumName(id);
    }
    for (const PopupIDs id : EnumValues<PopupIDs>()) {
        EXPECT_TRUE(Includes(retiredPopups, id) || PopupManager::GetPopup(id)) << EnumName(id);
    }
}

}  // namespace
