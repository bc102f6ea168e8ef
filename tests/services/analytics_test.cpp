/*
 * Starts the game with prepared saves and device or remote settings, makes it report something,
 * and reads back what each analytics service was sent. The checks cover the start of the services
 * and the id they share, the parameters and their order, the filters by country and level, and the
 * reporting of purchases. Several tests restart the game to see what is remembered from one run to
 * the next. Services start over several frames, so tests that depend on them wait with RunUntil
 * before they read.
 */
#include "app/scenes/game_scenes.h"
#include "army/army_manager.h"
#include "core/main_scene_loader.h"
#include "core/manager.h"
#include "economy/offerwall/offerwall_manager.h"
#include "engine/base/assets.h"
#include "platform/store/store_product.h"
#include "services/adverts/ad_integration.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "support/services_test.h"

namespace {

using Analytics = ServicesTest;
using testing::ElementsAre;

TEST_F(Analytics, OfflineAllSixServicesAreReadyWithinASecondOfTheSplash) {
    StartGame();
    // The log line shows that the loader has come to its managers, so the list can be read from it
    // after this.
    ASSERT_TRUE(RunUntil([this] { return Logged("Loading the manager") > 0; }));
    const auto managers = Root().FindBelow<MainSceneLoader>()->managers;
    // The count is asserted first because all_of is true for an empty list, which would let the
    // next check pass with no managers at all.
    ASSERT_EQ(managers.size(), 6U);

    // The last argument is the time limit: all of them must be ready within one second.
    EXPECT_TRUE(
        RunUntil([&] { return std::ranges::all_of(managers, [](const auto& m) { return m->HasInitialised(); }); }, 1));
    EXPECT_EQ(Logged("with error No server is set"), 1);
    EXPECT_EQ(Logged("too early"), 0);
    EXPECT_TRUE(RunUntil([] { return OfferwallManager::HasValidAd(); }, 1));
}

TEST_F(Analytics, TheDevicesAdvertisingIdNamesThePlayerToEveryServiceUnlessItIsWithheld) {
    const struct {
        const char* advertisingId;
        bool used;
    } cases[] = {
        {"38400000-8cf0-11bd-b23e-10b96e40000d", true},
        {"00000000-0000-0000-0000-000000000000", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Start(Json::object(), {{"device", {{"advertisingId", c.advertisingId}}}});
        // The other services are read with at(0) right after this, which throws if nothing was
        // sent, so the wait must come first.
        ASSERT_TRUE(RunUntil([this] { return !SentTo("adverts", "setUserId").empty(); })) << c.advertisingId;
        const std::string userId = SentTo("eventsSession", "start").at(0)["userId"];
        EXPECT_EQ(userId == c.advertisingId, c.used) << userId;
        // A device id is used as it stands, 36 characters with its dashes. Otherwise the player
        // goes by an id of 32 characters.
        EXPECT_EQ(userId.size(), c.used ? std::string_view(c.advertisingId).size() : 32U) << userId;
        EXPECT_EQ(SentTo("purchaseTracking", "setUserId").at(0)["id"], userId);
        // The advert service gets the same id behind a prefix that ends in two underscores, so
        // only the end is compared.
        EXPECT_THAT(SentTo("adverts", "setUserId").at(0)["id"].get<std::string>(), testing::EndsWith("__" + userId));
        EXPECT_EQ(SentTo("attribution", "sessionParameter").back()["DDNAID"], userId);
    }
}

TEST_F(Analytics, TheFirstAttributionIdIsKeptAndStartsTheOfferwallAtOnceNextTime) {
    Start();
    // In the first run the offerwall has to wait until there is an attribution id. In the second
    // the saved id is there, so three frames are enough.
    ASSERT_TRUE(RunUntil([this] { return !SentTo("offerwall", "start").empty(); }));
    const std::string id = SentTo("offerwall", "start").at(0)["userId"];
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(AdIntegration::GetAttributionId(), id);

    Restart();
    Frames(3);
    // The record covers both runs: index 0 is the start in the first run and index 1 the one after
    // the restart.
    const std::vector<Json> starts = SentTo("offerwall", "start");
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_EQ(starts[1]["userId"], id);
    EXPECT_EQ(SentTo("purchaseTracking", "setAttributionId").size(), 2U);
    // Purchase tracking is given the id in both runs, while the attribution event is sent once for
    // the two together.
    EXPECT_EQ(SentTo("events", "adjustAttribution").size(), 1U);
}

TEST_F(Analytics, OnlyTheEventServiceIsLimitedByCountry) {
    // Entries are compared without regard to case or to spaces around them: "us" is found in
    // "AU,US", and "DE" in " at , de ".
    const struct {
        const char *country, *list;
        bool sent;
    } cases[] = {
        {"us", "AU,US", true}, {"DE", "AU,US", false}, {"DE", " at , de ", true}, {"US", "", false}, {"", "US,", false},
    };
    for (const auto& c : cases) {
        Start(Json::object(), {{"device", {{"country", c.country}}}, {"remote", {{"SendDeltaInclusionList", c.list}}}});
        AnalyticsManager::SendAnalyticsEvent("probe");
        AnalyticsManager::SendDesignEvent("design:probe");
        EXPECT_EQ(SentEvents("probe").size(), c.sent ? 1U : 0U) << c.country << " in " << c.list;
        // The design event goes to another service and must arrive whatever the list says.
        EXPECT_EQ(SentEvents("design:probe").size(), 1U);
    }
}

// The advert gating asks for the country before every advert, and each time anew.
TEST_F(Analytics, ADeviceWithoutACountrySaysSoOnceARun) {
    for (int run = 0; run < 2; ++run) {
        Start(Json::object(), {{"device", {{"country", ""}}}});
        // Three questions in one run leave a single line in the log. The second run must write its
        // own, so the flag that silences the rest may not outlive a run.
        for (int advert = 0; advert < 3; ++advert) EXPECT_FALSE(AdManager::CheckIsWithinExclusionList());
        EXPECT_EQ(Logged("[GetSystemLanguage] Returned null or empty location value"), 1) << "run " << run;
    }
}

TEST_F(Analytics, ATransactionCarriesTheDefaultsThenItsOwnParametersThenItsGoods) {
    Start({{"Coins", 250}, {"CardsBought", 4}});
    AnalyticsManager::AddToTotalCardsBought();
    // The strings in the first list are goods that cannot be read. None of the four reaches
    // productsReceived, which holds only the two units, and three of them are logged as invalid.
    AnalyticsManager::SendAnalyticsEvent("trade", "TRADE",
                                         TransactionItems()
                                             .Units("Trex", 2)
                                             .Add("a", "Currency:GRIND")
                                             .Add("b", "Coins:GRIND:5")
                                             .Add("c", "Animal:Animal:x")
                                             .Add("d", "9:X:1"),
                                         TransactionItems().Coins(150).Add("cash", "RealMoney:USD:4.99"),
                                         {{"own", ChestTypes::EpicChest}});

    const Json event = SentEvents("trade").at(0);
    std::vector<std::string> names;
    for (const auto& item : event.items()) names.push_back(item.key());
    // The order is part of the check. Fifteen defaults come first and end with deviceLocale, then
    // the transaction type, the event's own parameters and the goods. An object that sorted its
    // keys would fail here.
    EXPECT_THAT(names,
                ElementsAre("currentCampaignLevel", "animalsOwned", "totalCoins", "totalGems", "currentBasicChests",
                            "currentEpicChests", "basicChestsOpened", "epicChestsOpened", "animalsUnlocked",
                            "totalCardsBought", "isSpender", "rewardedAdsWatched", "lifetimeCoins", "lifetimeGems",
                            "deviceLocale", "transactionType", "own", "productsReceived", "productsSpent"));
    EXPECT_EQ(event["totalCoins"], 250);
    // The save holds 4 cards bought and the call above adds one.
    EXPECT_EQ(event["totalCardsBought"], 5);
    EXPECT_EQ(event["own"], "EpicChest");
    EXPECT_EQ(event["productsReceived"].dump(), R"({"items":[{"name":"trex","type":"Animal","amount":2}]})");
    EXPECT_EQ(event["productsSpent"]["virtualCurrencies"][0]["amount"], 150);
    // The price of 4.99 is sent as a whole number of hundredths, 499.
    EXPECT_EQ(event["productsSpent"]["realCurrency"]["amount"], 499);
    EXPECT_EQ(Logged("invalid format of reward product"), 3);
}

TEST_F(Analytics, EventsWithDefaultsAreDroppedUntilTheGameHasStarted) {
    Start();
    MasterManager::SetInitialized(false);
    AnalyticsManager::SendAnalyticsEvent("withDefaults");
    // The second argument turns the defaults off. Such an event does not need the game's state, so
    // it goes out even now, with an empty set of parameters.
    AnalyticsManager::SendAnalyticsEvent("bare", false);
    EXPECT_THAT(SentEvents("withDefaults"), testing::IsEmpty());
    EXPECT_THAT(SentEvents("bare"), ElementsAre(Json::object()));
}

TEST_F(Analytics, TheWalletReportsEachChangeOfCoinsAndGemsWithItsPlacement) {
    // Follow the balance: 50 coins, 0 added, 51 refused as too many, then 50 removed, which leaves
    // none. Only the last of these steps is a change of coins and may be reported. StableExpansion
    // goes in and out without any event.
    Start({{"Coins", 50}});
    InventoryManager& wallet = MasterManager::InventoryManager();
    wallet.AddToCurrencies(0, Currency::Coins, CurrencyPlacement::sellUnit);
    wallet.AddToCurrencies(3, Currency::StableExpansion, CurrencyPlacement::sellUnit);
    EXPECT_TRUE(wallet.RemoveFromCurrencies(1, Currency::StableExpansion, CurrencyPlacement::sellUnit));
    EXPECT_FALSE(wallet.RemoveFromCurrencies(51, Currency::Coins, CurrencyPlacement::sellUnit));
    wallet.AddToCurrencies(7, Currency::Gems, CurrencyPlacement::bossBattle);
    EXPECT_TRUE(wallet.RemoveFromCurrencies(50, Currency::Coins, CurrencyPlacement::sellUnit));

    const auto amounts = [this](std::string_view name) {
        std::vector<std::pair<int, std::string>> seen;
        for (const Json& event : SentEvents(name)) seen.emplace_back(event["itemAmount"], event["placementId"]);
        return seen;
    };
    EXPECT_THAT(amounts("gemsEarned"), ElementsAre(std::pair(7, "bossBattle")));
    EXPECT_THAT(amounts("coinsSpent"), ElementsAre(std::pair(50, "sellUnit")));
    EXPECT_THAT(amounts("coinsEarned"), testing::IsEmpty());
    EXPECT_THAT(amounts("gemsSpent"), testing::IsEmpty());
    // The lifetime totals are read from the save file, so the game is closed first.
    Quit();
    EXPECT_EQ(ReadSave()["LifetimeGemsEarned_bossBattle"], 7);
    EXPECT_EQ(ReadSave()["LifetimeCoinsSpent_sellUnit"], 50);
    EXPECT_FALSE(ReadSave().contains("LifetimeStableExpansionEarned_sellUnit"));
}

TEST_F(Analytics, TheSavedArmyIsReportedAsItIsReadAndAMergeAsItHappens) {
    // The last number of an entry is its rank. The first entry has 11, which the validation
    // refuses by name, and the other two have rank 1, so merging them gives rank 2.
    Start({{"ArmyInventory", "2:0:11_2:1:1_2:2:1"}, {"CurrentFormation", "2:1:1:0,0:0,0"}});
    // Sent while the save is being read, these reports carry the campaign level but not the full
    // defaults. The merge further down happens in a started game and has them all.
    EXPECT_THAT(SentEvents("armyValidation"),
                ElementsAre(Json{{"valid", false}, {"message", "Invalid rank 11, "}, {"currentCampaignLevel", 0}}));
    EXPECT_THAT(SentEvents("formationValidation"),
                ElementsAre(Json{{"valid", true}, {"message", ""}, {"currentCampaignLevel", 0}}));

    MasterManager::ArmyManager().MergeAnimals(ToInt(Animals::Caveman), 1, 2);
    const auto merged = SentEvents("animalMerged");
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0]["animal"], "caveman");
    EXPECT_EQ(merged[0]["animalRank"], 2);
    EXPECT_EQ(merged[0]["fromMergeAll"], false);
    EXPECT_GT(merged[0].size(), 3U) << "the defaults go with it";
}

TEST_F(Analytics, TheLifetimeEarningsAtTheEndOfARoundNameOnlyThePlacementsThatPaid) {
    Start({{"LifetimeCoinsEarned_none", 20},
           {"LifetimeCoinsEarned_bossBattle", 0},
           {"LifetimeCoinsEarned_campaignLevel", 300}},
          {{"remote", {{"SendLifetimeCoinsEarnedEvent", true}, {"SendLifetimeGemsEarnedEvent", true}}}});
    AnalyticsManager::SendAnalyticsEvent("probe");
    // The probe has no parameters of its own, so its size is the number of defaults. That many
    // names are cut from the front below, and what remains belongs to the event itself.
    const std::size_t defaults = SentEvents("probe").at(0).size();
    InventoryManager& wallet = MasterManager::InventoryManager();
    wallet.AddToRewardsThisRound(40, Currency::Coins, true);
    wallet.EndRound(std::make_shared<Level>());

    const Json coins = SentEvents("lifetimeCoinsEarned").at(0);
    std::vector<std::string> own;
    for (const auto& item : coins.items()) own.push_back(item.key());
    own.erase(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(defaults));
    EXPECT_THAT(own, ElementsAre("currencyPlacementNone", "currencyPlacementCampaignLevel"));
    // The 300 from the save and the 40 of this round. bossBattle has a total of 0 and is left out.
    EXPECT_EQ(coins["currencyPlacementCampaignLevel"], 340);
    // No gems were earned anywhere, so the event is still sent but adds nothing to the defaults.
    EXPECT_EQ(SentEvents("lifetimeGemsEarned").at(0).size(), defaults);
}

TEST_F(Analytics, OnlyListedLevelsAreReportedAndTabletsOnlyOnce) {
    // The diagonal is 2560 pixels, which at 264 dpi is about 9.7 inches, a tablet's size.
    Start(Json::object(), {{"device", {{"screenWidth", 1536}, {"screenHeight", 2048}, {"dpi", 264}}}});
    ASSERT_TRUE(RunUntil(AnalyticsManager::ThirdAnalyticsInitialised));
    AnalyticsManager::SendLevelCompleteEvent(4);
    AnalyticsManager::SendLevelCompleteEvent(5);
    Quit();

    EXPECT_EQ(SentEvents("LevelComplete_5").size(), 1U);
    EXPECT_THAT(SentEvents("LevelComplete_4"), testing::IsEmpty());
    EXPECT_THAT(SentEvents("LevelCompleteNoTablet_5"), testing::IsEmpty());
    // Level 4 was completed first, so a token sent for it would stand at index 0 in place of this
    // one.
    EXPECT_EQ(SentEvents("event").at(0)["token"], "level5");
}

TEST_F(Analytics, RevenueIsReportedOnceAndNoReceiptIsLogged) {
    Start();
    // The amount is cut off, not rounded: 4'999'000 millionths are 499.9 hundredths and are
    // reported as 499.
    StoreProduct product{.id = "gems", .priceInMillionths = 4'999'000};
    // Four ways to be unreadable: no JSON at all, no Payload, a Payload without a signature, and a
    // Payload that is not a string. Each must be logged as a failure without quoting the receipt,
    // which is what the word SECRET gives away.
    for (const char* broken :
         {"SECRET", R"({"Store":"SECRET"})", R"({"Payload":"{\"json\":\"SECRET\"}"})", R"({"Payload":4})"}) {
        product.receipt = broken;
        AnalyticsManager::ReportPurchaseRevenue(product);
    }
    EXPECT_EQ(Logged("Could not validate purchase"), 4);

    product.receipt = R"({"Payload":"{\"json\":\"data\",\"signature\":\"SECRET\"}"})";
    AnalyticsManager::ReportPurchaseRevenue(product);
    NewWorld();
    Boot();
    // The same purchase is handed in again after a new boot, as a store may do, and must not add a
    // second business event.
    AnalyticsManager::ReportPurchaseRevenue(product);

    ASSERT_EQ(SentEvents("business").size(), 1U);
    EXPECT_EQ(SentEvents("business")[0]["amount"], 499);
    EXPECT_EQ(SentEvents("business")[0]["currency"], "USD");
    EXPECT_EQ(Logged("SECRET"), 0);
    for (const char* file : {"services.jsonl", "preferences.json"}) {
        EXPECT_THAT(*ReadFile(home / file), testing::Not(testing::HasSubstr("SECRET"))) << file;
    }
}

TEST_F(Analytics, APurchaseThatAnEarlierVersionReportedIsNotReportedAgain) {
    const std::string payload = R"({"json":"data","signature":"SECRET"})";
    // The saved key is the whole payload, signature included. It must still count as reported, but
    // the key itself has to be gone from the preferences file afterwards.
    Start({{payload, 1}});
    AnalyticsManager::ReportPurchaseRevenue(StoreProduct{.id = "gems", .receipt = Json{{"Payload", payload}}.dump()});
    EXPECT_THAT(SentEvents("business"), testing::IsEmpty());
    EXPECT_THAT(*ReadFile(home / "preferences.json"), testing::Not(testing::HasSubstr("SECRET")));
}

}  // namespace
