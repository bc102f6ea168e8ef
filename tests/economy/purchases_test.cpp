/*
 * Checks that purchases deliver their goods exactly once, whether they succeed, fail, are
 * cancelled or are cut off, and that bundle offers, prices and free coins follow their rules. A
 * purchase goes through Order, which opens the dialog, and Buy, which also confirms it; the
 * callbacks land in a shared results list. Tests of lost power replace the world without an
 * orderly quit and boot again from the files in the home folder, where both the save and the
 * store's own account live.
 */
#include "army/army_manager.h"
#include "core/save/player_prefs_value_handler.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "engine/base/lists.h"
#include "platform/settings.h"
#include "support/services_test.h"
#include "ui/layers/fullscreen_blocker.h"

namespace {

using Result = Purchaser::PurchaseResult;
using testing::ElementsAre;

class Purchases : public ServicesTest {
protected:
    static StoreInfo& Store() { return MasterManager::StoreInfo(); }
    static int ArmySize() { return MasterManager::ArmyManager().ArmySize(); }

    // Leaves the purchase waiting at its confirmation dialog, so that a test can confirm, cancel
    // or interrupt it. The frames give the dialog time to appear or an early refusal time to
    // arrive.
    void Order(PurchaseTypes type) {
        StoreManager::Instance().Purchaser().PurchaseProduct(
            type, [this](Result result, PurchaseTypes) { results.push_back(result); });
        Frames(3);
    }
    void Buy(PurchaseTypes type) {
        Order(type);
        Tap("Purchase/Buy");
    }

    // Grows over the whole test in the order the callbacks ran; Order does not clear it.
    std::vector<Result> results;
};

TEST_F(Purchases, EveryProductGivesExactlyItsGoods) {
    // Only the first pack gets a remote amount, 150; a -1 keeps the amount from the catalogue.
    Start(Json::object(), {{"remote", {{"GemPackAmountsGiven", "150,-1,-1,-1,-1,-1"}}}});
    const auto expectGoods = [this](PurchaseTypes type, int coins, int gems, int units) {
        SCOPED_TRACE(EnumName(type));
        // Taken before the purchase, so that goods from earlier products in the same test do not
        // count.
        const std::array expected = {Coins() + coins, Gems() + gems, ArmySize() + units};
        // The history must start empty, because its length is compared with the units of this one
        // product.
        MasterManager::RewardsManager().ClearHistory();
        results.clear();
        Buy(type);
        EXPECT_EQ((std::array{Coins(), Gems(), ArmySize()}), expected);
        EXPECT_EQ(Count(MasterManager::RewardsManager().GetCardHistory()), units);
        EXPECT_THAT(results, ElementsAre(Result::Success));
        EXPECT_FALSE(FullscreenBlocker::Enabled());
    };
    // Needs three rarities: at() throws if the catalogue lists fewer.
    const auto sum = [](const std::vector<int>& counts) { return counts.at(0) + counts.at(1) + counts.at(2); };

    for (const GemPack& pack : Store().gemPacks) {
        expectGoods(pack.storeID, 0, pack.storeID == PurchaseTypes::TinyGemPack ? 150 : pack.numberOfGemsRecieved, 0);
    }
    for (const StoreChest& chest : Store().chests) expectGoods(chest.storeID, 0, 0, sum(chest.numberOfChestByRarity));
    for (const FppBundle& bundle : Store().unitPacks) {
        int units = 0;
        for (const AnimalRewardContainer& reward : bundle.animalRewards) units += reward.quantity;
        expectGoods(bundle.storeID, 0, 0, units);
    }
    for (const PremiumPack& pack : Store().premiumPacks) {
        // A premium pack's units come from three sources: the cards in its normal packs, those in
        // its super packs and its cards of fixed rarity.
        expectGoods(pack.storeID, pack.coinsRecieved, pack.gemsRecieved,
                    pack.normalCardPacksRecieved * Store().GetCardPack(CardPackTypes::Basic)->cardsRecieved +
                        pack.superCardPacksRecieved * Store().GetCardPack(CardPackTypes::Super)->cardsRecieved +
                        sum(pack.cardRarityCounts));
    }
    // Several bundles were bought by now, yet the value stays 1: it is a flag, not a count.
    EXPECT_EQ(ReadSave()["Store_FPP_Bought"], 1);
    EXPECT_EQ(SentEvents("business").size(), SentEvents("charged").size());
}

TEST_F(Purchases, ACancelledOrFailedPurchaseGivesNothingAndIsForgotten) {
    Start({{"Gems", 0}});
    Order(PurchaseTypes::TinyGemPack);
    PressBack();
    Settings::Current().simulate.purchaseFails = true;
    Buy(PurchaseTypes::TinyGemPack);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(FullscreenBlocker::Enabled());

    // Both orders are over, so these completions arrive with nobody waiting. The known product
    // still pays its 100 gems, the unknown one pays nothing, and the old callbacks must not run
    // again, which leaves just the two failures.
    PurchaseService::Instance().purchaseCompleted(StoreProduct{.id = "qel_iap_gem_01_tiny"});
    PurchaseService::Instance().purchaseCompleted(StoreProduct{.id = "something else"});
    EXPECT_EQ(Gems(), 100);
    EXPECT_THAT(results, ElementsAre(Result::Failure, Result::Failure));
}

TEST_F(Purchases, ACompletionWithoutAProductFreesTheScreen) {
    Start();
    Order(PurchaseTypes::TinyGemPack);
    // With no product named, the waiting order must still end, or its callback would never run and
    // the blocker would stay up.
    PurchaseService::Instance().purchaseCompleted(std::nullopt);
    Frames(3);
    EXPECT_THAT(results, ElementsAre(Result::Failure));
    EXPECT_FALSE(FullscreenBlocker::Enabled());
}

TEST_F(Purchases, APurchaseCutOffBeforeItsAwardArrivesOnceAfterTheRestart) {
    Start({{"Gems", 0}});
    Order(PurchaseTypes::SmallGemPack);
    // Presses the button without waiting for the award, which the 0 gems on the next line confirm.
    Touch("Purchase/Buy");
    ASSERT_EQ(Gems(), 0);

    // The first start delivers the purchase that was paid but not awarded; the second shows that
    // it is not delivered again.
    for (int start = 0; start < 2; ++start) {
        NewWorld();
        Boot();
        Frames(5);
        EXPECT_EQ(Gems(), 500);
    }
    // An award handed out at start must not be reported as a fresh purchase.
    EXPECT_THAT(SentEvents("iapEvent"), testing::IsEmpty());
}

TEST_F(Purchases, APurchaseCutOffBeforeTheStoreHearsOfItsAwardIsNotGivenAgain) {
    Start({{"Gems", 0}});
    Buy(PurchaseTypes::SmallGemPack);
    ASSERT_EQ(Gems(), 500);
    // The store's account as it was before it heard: the power went after the award's write.
    std::filesystem::copy_file(home / "store-account.json.bak", home / "store-account.json",
                               std::filesystem::copy_options::overwrite_existing);

    // The save already holds the 500 gems while the store still believes them undelivered. A start
    // that trusted the store alone would raise them to 1000.
    for (int start = 0; start < 2; ++start) {
        NewWorld();
        Boot();
        Frames(5);
        EXPECT_EQ(Gems(), 500);
    }
}

TEST_F(Purchases, AOneOffWhoseGoodsAreMissingStaysOwed) {
    Start();
    const int units = ArmySize();
    // Without the catalogue entry the award finds no goods, so the purchase must fail and must not
    // be marked as owned.
    Store().unitPacks.clear();
    Buy(PurchaseTypes::FppBundleSpace);
    EXPECT_FALSE(StoreManager::HasPurchasedItem(PurchaseTypes::FppBundleSpace));

    // The restart brings the catalogue entry back, and the purchase still owed is delivered then.
    Restart();
    Frames(5);
    EXPECT_GT(ArmySize(), units);
    NewWorld();
    Boot();
    // Only Order, not Buy: an owned one-off is refused at once, without a dialog to confirm.
    Order(PurchaseTypes::FppBundleSpace);
    EXPECT_THAT(results, ElementsAre(Result::Failure, Result::AlreadyOwned));
}

// The screens are filled with the bundle to come before the menu chooses it, which must then choose that very one.
TEST_F(Purchases, TheBundleToComeIsTheOneThatTheOfferMovesToAndLookingForItChangesNothing) {
    // The two times lie on either side of the test clock, so an offer ending at the first still
    // stands and one ending at the second has run out.
    constexpr const char* later = "2030-01-02T00:00:00";
    constexpr const char* earlier = "2029-12-31T00:00:00";
    // An expected -1 means that no bundle is on offer. With bundle 2 run out and 0 and 1 already
    // seen, nothing is left; with bundle 0 run out or delivered, 1 comes next.
    const struct Case {
        const char* name;
        int level;
        Json save;
        bool firstDelivered;
        int expected;
    } cases[] = {
        {"before the offers start", 3, Json::object(), false, -1},
        {"a first offer", 5, Json::object(), false, 0},
        {"an offer that stands", 5, {{"CurrentFppBundle", 1}, {"FppBundleEndTime", later}}, false, 1},
        {"an offer that ran out", 5, {{"CurrentFppBundle", 0}, {"FppBundleEndTime", earlier}}, false, 1},
        {"an offer that was delivered", 5, {{"CurrentFppBundle", 0}, {"FppBundleEndTime", later}}, true, 1},
        {"the last offer ran out",
         5,
         {{"CurrentFppBundle", 2}, {"FppBundleEndTime", earlier}, {"SeenFppBundles", "0,1"}},
         false,
         -1},
        {"every bundle offered", 5, {{"SeenFppBundles", "0,1,2"}}, false, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Json save = test.save;
        save["CurrentCampaignLevel"] = test.level;
        Start(save);
        if (test.firstDelivered) {
            // Marks the bundle as delivered under its product id, which ends its offer although
            // its time has not run out.
            PlayerPrefsValueHandler::SetBool("qel_bundle_01_spartan_bought", true);
        }
        SaveManager& saved = MasterManager::SaveManager();
        // Saves first, so that changes still pending from the start are in the file already and
        // the later comparison shows only what the lookups did.
        saved.SaveToPlayerPrefs();
        const Json before = ReadSave();
        const int current = Store().CurrentFppBundle();
        const DateTime endsBefore = Store().FppBundleEndTime();

        const int upcoming = Store().UpcomingFppBundle();
        const DateTime ends = Store().UpcomingFppBundleEndTime();
        EXPECT_EQ(upcoming, test.expected);
        EXPECT_EQ(Store().CurrentFppBundle(), current);
        EXPECT_EQ(Store().FppBundleEndTime(), endsBefore);
        saved.SaveToPlayerPrefs();
        EXPECT_EQ(ReadSave(), before);

        // Now the offer really moves, and must land on the predicted bundle and end time. The
        // clock stays still in between, so the two times can be compared exactly.
        Store().RefreshFppBundle();
        EXPECT_EQ(Store().CurrentFppBundle(), upcoming);
        EXPECT_EQ(Store().FppBundleEndTime(), ends);
    }
}

TEST_F(Purchases, AOneOffsGoodsAndItsDeliveredFlagReachTheDiskInOneWrite) {
    Start();
    // The army sits inside the SavedValues text as a list joined by "_", while the delivered flag
    // is read from the top level of the file.
    const auto unitsIn = [](const Json& file) {
        const Json save = Json::parse(file.at("SavedValues").get<std::string>());
        return Count(Split(save.value("ArmyInventory", ""), '_'));
    };
    const Json before = Json::parse(ReadFile(home / "preferences.json").value());
    ASSERT_EQ(StoreManager::Instance().AwardProduct(PurchaseTypes::FppBundleSpartan), StoreManager::Award::Granted);

    // The backup is the file as the last write found it: a power cut during the award leaves that one or the new one.
    const Json after = Json::parse(ReadFile(home / "preferences.json").value());
    // With two separate writes, the backup would already hold either the new units or the flag.
    // Finding neither there and both in the new file proves a single write.
    const Json backup = Json::parse(ReadFile(home / "preferences.json.bak").value());
    const std::string flag = "qel_bundle_01_spartan_bought";
    EXPECT_EQ(after.value(flag, 0), 1);
    EXPECT_GT(unitsIn(after), unitsIn(before));
    EXPECT_EQ(backup.value(flag, 0), 0);
    EXPECT_EQ(unitsIn(backup), unitsIn(before));
}

TEST_F(Purchases, AnIPhoneRestoresItsOneOffsOnce) {
    Start({{"Gems", 0}}, {{"device", {{"platform", "IPhone"}}}});
    Buy(PurchaseTypes::FPPStarterPack);
    const int gems = Gems();

    // Starts again from a save with 0 gems, while the store still knows of the purchase. The first
    // restore must bring the same gems back; the second must add none but still call its callback.
    Start({{"Gems", 0}}, {{"device", {{"platform", "IPhone"}}}});
    int finished = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        StoreManager::Instance().RestorePurchases([&finished] { ++finished; });
        Frames(3);
    }
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(FullscreenBlocker::Enabled());
}

TEST_F(Purchases, PricesAreUnavailableUntilTheStoreHasStarted) {
    Start(Json::object(), {{"simulate", {{"storeDoesNotStart", true}}}});
    Order(PurchaseTypes::TinyGemPack);
    EXPECT_THAT(results, ElementsAre(Result::NotInitialised));
    EXPECT_EQ(Store().gemPacks.at(0).costAsString, "Unavailable");

    bool announced = false;
    // Subscribed before the store is started again, because the announcement comes during the
    // frames that follow.
    Store().pricesArrived.Subscribe([&announced] { announced = true; });
    Settings::Current().simulate = {};
    StoreManager::Instance().Purchaser().InitializePurchasing();
    Frames(2);
    EXPECT_TRUE(announced);
    EXPECT_EQ(Store().gemPacks.at(0).costAsString, "$0.99");
}

TEST_F(Purchases, EachBundleIsOfferedOnceAndThenNothingMoreIsSaved) {
    // Lets offers begin at level 1, so a new game already qualifies.
    Start(Json::object(), {{"remote", {{"FppBundlesStartLevel", 1}}}});
    Store().RefreshFppBundle();
    EXPECT_EQ(Store().CurrentFppBundle(), 0);
    // Nothing has changed since the last refresh, so it reports false.
    EXPECT_FALSE(Store().RefreshFppBundle());

    Store().SetCurrentFppBundleBought();
    // Buying bundle 0 ends its offer at once, which brings up 1 without any wait. The later offers
    // end by the 49-hour jumps, and moving from 2 to none still counts as a change.
    for (const int next : {1, 2, -1}) {
        EXPECT_TRUE(Store().RefreshFppBundle());
        EXPECT_EQ(Store().CurrentFppBundle(), next);
        clock.Jump(TimeSpan::FromHours(49));
    }
    const Json saved = ReadSave();
    EXPECT_EQ(saved["SeenFppBundles"], "0,1,2");
    EXPECT_FALSE(Store().RefreshFppBundle());
    EXPECT_EQ(ReadSave(), saved);
}

TEST_F(Purchases, FreeCoinsAreLimitedInEachPeriodAndGrowWithCardsBought) {
    const StoreRewardIncreaseStage stage = StoreCatalogue::Load().storeAdCoinIncreaseStages.at(1);
    // Starts exactly at the stage's threshold, where its bonus must already be added to the basic
    // 2500 coins.
    Start({{"TotalCardPurchases", stage.totalCardsPurchased}});
    for (int advert = 0; advert < Store().maxAdWatches; ++advert)
        EXPECT_EQ(Store().WatchStoreAd(), 2500 + stage.totalCoinsAdded);
    Restart();
    // The used-up limit is saved, so restarting does not give more adverts; only the passing of
    // the refresh period does.
    EXPECT_EQ(Store().WatchStoreAd(), 0);

    clock.Jump(TimeSpan::FromHours(Store().hoursBetweenAdWatchRefresh));
    Restart();
    EXPECT_TRUE(Store().HasAdToWatch());
}

}  // namespace
