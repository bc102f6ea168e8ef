/*
 * Checks the reward systems: card prices and draws, chests, the idle chest, daily and ticket
 * rewards, the spin wheel, offerwall credits and compensation. Most tests call the rewards manager
 * directly and compare balances before and after. Waiting is simulated by moving the clock, and a
 * restart shows whether a timer or a claim was saved. Random draws are made predictable by
 * replacing the world's generator.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "economy/missions/mission_manager.h"
#include "economy/offerwall/offerwall_handler.h"
#include "economy/offerwall/offerwall_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/adverts/offerwall_network.h"
#include "support/services_test.h"

namespace {

class Rewards : public ServicesTest {
protected:
    static RewardsManager& Manager() { return MasterManager::RewardsManager(); }
    static int ArmySize() { return MasterManager::ArmyManager().ArmySize(); }
    static constexpr ChestTypes basic = ChestTypes::BasicChest, epic = ChestTypes::EpicChest;
};

TEST(CardPrice, FollowsItsCurveInHalfSteps) {
    RewardsTuning tuning{.cardInitialCost = 10, .cardFinalCost = 100, .cardPurchaseMultiplier = 10};
    // The curve moves the cost from 10 towards 100; it is rounded to halves and then multiplied by
    // 10. A rise of 0.33 gives 39.7, rounded to 39.5, so 395; 0.025 gives 12.25, rounded up to
    // 12.5, so 125. A rise of 1.2 is held at the final cost, 1000.
    for (const auto& [rise, price] : {std::pair{0.0f, 100}, {0.33f, 395}, {0.025f, 125}, {1.2f, 1000}}) {
        tuning.cardCostCurve = Curve::Constant(rise);
        EXPECT_EQ(tuning.CardCost(0), price) << rise;
    }
}

TEST_F(Rewards, ARarityRollFollowsItsWeights) {
    // Weights are taken from the top of a 0 to 99 roll: with 70, 25, 5, rarity 0 takes 30 and
    // above, rarity 1 takes 5 to 29 and rarity 2 the rest. With 60, 25 the rolls 0 to 14 belong to
    // no weight and fall back to rarity 0.
    const struct {
        std::vector<int> weights;
        int roll, rarity;
    } cases[] = {
        {{70, 25, 5}, 30, 0}, {{70, 25, 5}, 29, 1}, {{70, 25, 5}, 5, 1},
        {{70, 25, 5}, 4, 2},  {{60, 25}, 14, 0},    {{60, 25}, 15, 1},
    };
    for (const auto& c : cases) {
        // Aims at the middle of the step, 0.305 for roll 30, so rounding cannot tip it into a
        // neighbour.
        world->SetGenerator(std::make_unique<FixedRandom>((c.roll + 0.5) / 100));
        EXPECT_EQ(RewardsManager::GetRarity(c.weights), c.rarity) << c.roll;
    }
}

TEST_F(Rewards, TheDeckDealsTheNewestKindFirstAndCardsGrowDearer) {
    Start({{"CurrentCampaignLevel", 8}});
    // Pairs of unlock level and animal. At level 8 the one unlocking at 8 is not dealt yet, so the
    // deck runs 12, 11, 10 and then starts over.
    MasterManager::AnimalsContainer().AnimalUnlocks = {{0, 10}, {3, 11}, {7, 12}, {8, 13}};
    const int firstPrice = Manager().CurrentCostForCard();

    std::vector<int> dealt;
    for (int card = 0; card < 5; ++card) dealt.push_back(Manager().BuyCard());
    EXPECT_THAT(dealt, testing::ElementsAre(12, 11, 10, 12, 11));

    const int price = Manager().CurrentCostForCard();
    EXPECT_GT(price, firstPrice);
    Restart();
    EXPECT_EQ(Manager().CurrentCostForCard(), price);
}

TEST_F(Rewards, AChestWaitsOpensOnceAndStartsTheNext) {
    Start();
    MasterManager::InventoryManager().AddToChests(2, basic);
    const int wait = Manager().GetTimeRemaining(basic);
    const int fullPrice = Manager().GetSkipCost(basic);
    ASSERT_GT(wait, 0);

    clock.Jump(TimeSpan::FromSeconds(wait / 2));
    Restart();
    // Time goes on across the restart, and the price for skipping falls in step with the time
    // left.
    EXPECT_NEAR(Manager().GetTimeRemaining(basic), wait / 2, 10);
    EXPECT_NEAR(Manager().GetSkipCost(basic), fullPrice / 2, 1);
    Manager().SubtractTimeFromChest(basic);
    EXPECT_EQ(Manager().GetTimeRemaining(basic), 0);

    EXPECT_GE(Manager().OpenChest(basic), 0);
    // The second chest begins its full wait only once the first is opened.
    EXPECT_EQ(Manager().GetTimeRemaining(basic), wait);
    // This one opens with its wait still running, so OpenChest itself does not enforce the timer.
    // With no chest left it returns -1.
    EXPECT_GE(Manager().OpenChest(basic), 0);
    EXPECT_EQ(Manager().OpenChest(basic), -1);
}

TEST_F(Rewards, ChestsTakeQueuedKindsExceptForTheVeryFirst) {
    const int normal = ToInt(Animals::Turtle), rare = ToInt(Animals::Crocodile);
    Start({{"UnlockQueue", fmt::format("{}-{}", normal, rare)}});
    // The very first chest gives a Caveman and leaves the queue untouched; the epic chest then
    // takes the rare kind from it.
    EXPECT_EQ(Manager().OpenChest(basic, false), ToInt(Animals::Caveman));
    EXPECT_EQ(Manager().OpenChest(epic, false), rare);
    // A queued normal kind must not come out of an epic chest; it stays queued for the next basic
    // one.
    EXPECT_NE(Manager().OpenChest(epic, false), normal);
    EXPECT_EQ(Manager().OpenChest(basic, false), normal);
}

TEST_F(Rewards, TheIdleChestFillsToItsBrimAndAnAdvertTriplesOnlyTheCoins) {
    Start();
    const int rate = Manager().CurrentIdleCoinRate();
    const auto coinsAfter = [this](double hours) {
        clock.Jump(TimeSpan::FromHours(hours));
        Manager().UpdateIdleChest();
        return Manager().CurrentIdleCoinCoffiers();
    };
    EXPECT_EQ(coinsAfter(2), 2 * rate);
    // The jumps add up: 2 hours, then back to 1, then far before the start, where the coins stop
    // at 0 instead of going negative.
    EXPECT_EQ(coinsAfter(-1), rate);
    EXPECT_EQ(coinsAfter(-100), 0);

    Quit();
    clock.Jump(TimeSpan::FromDays(400));
    Boot();
    EXPECT_EQ(Manager().IdleProgress(), 1.0f);
    // Worked out before the claim, which empties the chest: three times the coins, but the gems
    // only once.
    const int coins = Coins() + 3 * Manager().CurrentIdleCoinCoffiers(),
              gems = Gems() + Manager().CurrentIdleGemCoffiers();
    Manager().ClaimIdleChest(true);
    // The repeated claim must neither pay nor send a second event.
    Manager().ClaimIdleChest(true);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    ASSERT_EQ(SentEvents("idleClaimed").size(), 1U);
    // The reported fullness includes the advert's factor: a full chest, 1.0, times 3.
    EXPECT_EQ(SentEvents("idleClaimed")[0]["idlePercentageFull"], 3.0);
}

TEST_F(Rewards, TheDailyRewardPaysOnlyWhenDue) {
    Start({{"Gems", 0}});
    // Hours are added to those before: the reward pays at once, not again at 0 or 23 hours, and
    // then at 24.
    for (const auto& [hoursLater, gems] : {std::pair{0, 100}, {0, 100}, {23, 100}, {1, 200}}) {
        clock.Jump(TimeSpan::FromHours(hoursLater));
        Manager().CollectVIPRewards();
        EXPECT_EQ(Gems(), gems) << hoursLater;
    }
}

TEST_F(Rewards, TheTicketTrackPaysEachStepAndStartsOverWithTheDay) {
    Start();
    for (const TicketRewardItem& step : Manager().GetTicketRewards()) {
        // Picks the balance that this kind of reward should raise. Coins and gems are added
        // together, so either currency will do.
        const auto held = [&step] {
            if (step.reward == RewardTypes::Chest)
                return MasterManager::InventoryManager().GetAmountOfChests(step.chestType);
            return step.reward == RewardTypes::Currency ? Coins() + Gems() : ArmySize();
        };
        const int before = held();
        Manager().ClaimTicketReward(Manager().GetNextTicketReward());
        EXPECT_GT(held(), before) << EnumName(step.reward);
    }
    EXPECT_FALSE(Manager().GetNextTicketReward());

    clock.Jump(TimeSpan::FromHours(25));
    // The track starts over as part of the mission change, so the passing of time alone is not
    // enough here.
    MasterManager::MissionManager().CheckForNewMissions();
    EXPECT_TRUE(Manager().GetNextTicketReward());
}

TEST_F(Rewards, TheWheelRestartsADayAfterItsFirstSpinOnceAllAreUsed) {
    Start();
    Manager().IncrementSpinWheelSpins();
    clock.Jump(TimeSpan::FromHours(23));
    while (Manager().CanSpinWheel()) Manager().IncrementSpinWheelSpins();
    Manager().UpdateSpinWheel();
    // The day counts from the first spin, not the last: 23 of its 24 hours are gone, which leaves
    // 3600 seconds.
    EXPECT_EQ(Manager().GetTimeRemainingSpinWheel(), 3600);
    EXPECT_FALSE(Manager().CanSpinWheel());

    clock.Jump(TimeSpan::FromHours(1));
    Manager().UpdateSpinWheel();
    EXPECT_EQ(Manager().SpinWheelSpins(), 0);
}

TEST_F(Rewards, OfferwallCreditsArriveOnceEvenAfterASecondInitialise) {
    Start({{"Gems", 0}});
    // If this second call subscribed again, the credits would be paid twice and no longer match
    // the offerwall's own total.
    Manager().Initialise();
    for (const char* choice : {"Offerwall/Complete", "Offerwall/Close"}) {
        OfferwallManager::ShowOfferwall();
        Tap(choice);
        EXPECT_GT(Gems(), 0);
        EXPECT_EQ(Gems(), OfferwallManager::TotalOfferwallCredits());
    }
    EXPECT_EQ(ReadSave()["Gems"], Gems());
    EXPECT_EQ(Manager().OfferwallRewardsQueue(), Gems());

    Manager().ShowOfferwallCreditsPopup();
    RunFor(1);
    Tap("OfferwallRewards/Claim");
    // Claiming only empties the queue of credits to show. The gems were paid when the credits
    // arrived, so the balance must stay the same.
    EXPECT_EQ(Manager().OfferwallRewardsQueue(), 0);
    EXPECT_EQ(Gems(), OfferwallManager::TotalOfferwallCredits());
}

TEST_F(Rewards, AnOfferwallButtonIsGreyAndDeadWhileTheNetworkHasNoOffers) {
    Start();
    Node& node = Root().AddChild("Offers");
    auto& handler = node.Add<OfferwallHandler>();
    handler.button = node.Add<Button>();
    handler.backgroundImage = node.Add<Image>();
    handler.UpdateAvailability();
    ASSERT_TRUE(OfferwallManager::HasValidAd());

    // Offers are available at first, so going to false and then back to true makes both steps real
    // changes.
    for (const bool available : {false, true}) {
        OfferwallNetwork::Instance().availabilityChanged(available);
        EXPECT_EQ(handler.button->IsInteractable(), available);
        EXPECT_EQ(handler.backgroundImage->color == Colors::white, available);
    }
}

TEST_F(Rewards, CompensationIsGivenOncePerVersion) {
    Start();
    int coins = 0, chests = 0;
    // Compensation is queued again before the second restart, but this version has already had its
    // chest, so the second call must report 0.
    for (const int expectedChests : {1, 0}) {
        RewardsManager::QueueErrorCompensation();
        Restart();
        Manager().GiveErrorCompensation(coins, chests);
        EXPECT_EQ(chests, expectedChests);
    }
    EXPECT_EQ(Manager().NumberOfEpicChests(), 1);
}

}  // namespace
