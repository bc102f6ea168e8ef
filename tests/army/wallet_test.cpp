/*
 * Checks the player's currencies and chests at their limits, the payment of a round's rewards and
 * the chest timer. Most cases boot with chosen saved values, act on the inventory manager and then
 * read the save after Quit, so they cover the arithmetic and the saving together.
 */
#include "army/inventory_manager.h"
#include "core/save/save_manager.h"
#include "support/game_test.h"

using Wallet = GameTest;

TEST_F(Wallet, NeverSpendsMoreThanItHoldsNorOverflows) {
    Boot({{"Coins", 50}, {"Gems", INT_MAX - 1}});
    InventoryManager& wallet = MasterManager::InventoryManager();
    // A refused payment takes nothing: the next line can still spend all 50.
    EXPECT_FALSE(wallet.RemoveFromCurrencies(51, Currency::Coins));
    EXPECT_TRUE(wallet.RemoveFromCurrencies(50, Currency::Coins));
    // INT_MAX - 1 plus 10 would overflow a signed integer, so the sum stops at INT_MAX.
    wallet.AddToCurrencies(10, Currency::Gems);
    Quit();
    EXPECT_EQ(ReadSave()["Coins"], 0);
    EXPECT_EQ(ReadSave()["Gems"], INT_MAX);
}

TEST_F(Wallet, ADamagedSaveBelowZeroReadsAsNothing) {
    Boot({{"Coins", -5}, {"Gems", INT_MIN}, {"StableExpansion", -1}, {"BasicChests", -2}, {"EpicChests", 3}});
    const InventoryManager& wallet = MasterManager::InventoryManager();
    // A new currency is covered without a change here, provided that its saved value is missing or
    // negative.
    for (const Currency currency : EnumValues<Currency>())
        EXPECT_EQ(wallet.GetAmountOfCurrency(currency), 0) << EnumName(currency);
    EXPECT_EQ(wallet.GetAmountOfChests(ChestTypes::BasicChest), 0);
    EXPECT_EQ(wallet.GetAmountOfChests(ChestTypes::EpicChest), 3);
    Quit();
    EXPECT_EQ(ReadSave()["Coins"], 0);
    EXPECT_EQ(ReadSave()["StableExpansion"], 0);
}

TEST_F(Wallet, ARoundPaysOnceAndIsBookedToItsKindOfLevel) {
    const struct {
        Level level;
        std::string placement;
    } cases[] = {
        {{}, "campaignLevel"},
        {{.hasBoss = true}, "bossBattle"},
        {{.challengeLevel = ChallengeLevel::ForestFrenzy, .hasBoss = true}, "challengeLevel"},
    };
    for (const auto& c : cases) {
        Boot(Json::object());
        InventoryManager& wallet = MasterManager::InventoryManager();
        wallet.AddToRewardsThisRound(120, Currency::Coins, true);
        wallet.AddToRewardsThisRound(2, Currency::Gems, true);
        // Coins are tripled, 120 to 360, and the 2 gems stay as they are.
        wallet.TripleRewardsThisRound();
        wallet.EndRound(std::make_shared<Level>(c.level));
        // The second call finds nothing left to pay. Without that the save would show 720 coins.
        wallet.EndRound();
        Quit();
        EXPECT_EQ(ReadSave()["Coins"], 360);
        EXPECT_EQ(ReadSave()["Gems"], 2);
        EXPECT_EQ(ReadSave()["LifetimeCoinsEarned_" + c.placement], 360);
    }
}

TEST_F(Wallet, OnlyTheFirstChestStartsTheTimer) {
    Boot();
    InventoryManager& wallet = MasterManager::InventoryManager();
    wallet.AddToChests(1, ChestTypes::EpicChest);
    const DateTime opens = MasterManager::SaveManager().GetDate(SavedStrings::EpicChestEndTime);
    EXPECT_GT(opens, clock.LocalNow());
    // Lets the clock move on, so a timer started anew by the next chests would show a later date.
    RunFor(2);
    wallet.AddToChests(2, ChestTypes::EpicChest);
    EXPECT_EQ(MasterManager::SaveManager().GetDate(SavedStrings::EpicChestEndTime), opens);
    // There are 1 + 2 = 3 chests. Asking for 4 is refused and removes none, and taking 1 leaves
    // the 2 that the restart finds.
    EXPECT_FALSE(wallet.RemoveFromChests(4, ChestTypes::EpicChest));
    EXPECT_TRUE(wallet.RemoveFromChests(1, ChestTypes::EpicChest));
    Restart();
    EXPECT_EQ(MasterManager::InventoryManager().GetAmountOfChests(ChestTypes::EpicChest), 2);
}
