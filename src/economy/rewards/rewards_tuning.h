#pragma once

#include <vector>

#include "army/ticket_reward_item.h"
#include "engine/base/curve.h"

// The numbers behind cards, chests and the other rewards, from economy/rewards.json. Lists go by AnimalRarity, and odds
// are whole percent.
struct RewardsTuning {
    static RewardsTuning Load();

    // The price of a card after so many have been bought.
    int CardCost(int cardsBought) const;
    int MaxCardCost() const { return cardFinalCost * cardPurchaseMultiplier; }

    Curve cardCostCurve;  // From the share of cardPurchasesToReachFinal to the share of the rise in price.
    int cardInitialCost = 0;
    int cardFinalCost = 0;
    int cardPurchasesToReachFinal = 1;
    int cardPurchaseMultiplier = 1;
    std::vector<int> cardBuyingOdds;
    std::vector<int> cardRerollOdds;
    int costForReroll = 0;

    int luckyBoostProgressInterval = 1;
    int rerollUnlockLevel = 0;
    std::vector<float> luckyBoostRankUpgradeOdds;  // From 0 to 1.

    std::vector<int> basicChestOdds;
    std::vector<int> epicChestOdds;
    int adWatchHoursValue = 0;
    float vipTimerMultiplier = 1.0f;

    // Hourly rates, which rise every levelIncrement levels.
    int baseIdleCoinAmount = 0;
    int coinIdleSectionIncrease = 0;
    int baseIdleGemAmount = 0;
    int gemIdleSectionIncrease = 0;
    int levelIncrement = 1;
    int idleChestCapacity = 1;  // Hours.

    std::vector<TicketRewardItem> ticketRewardItems;
    int spinWheelSpinsPerDay = 0;
    float bossRewardSections = 0.0f;
    int gemRewardForBoss = 0;
};
