/*
 * Turns the rewards JSON file into one RewardsTuning value and works out card prices from it. Load
 * reads fields by key and sends numbers that must not be zero or negative through ReadPositive.
 * The ticket track is a list of varied steps, so it is appended once the plain fields are set.
 * CardCost then needs nothing but the loaded values and a purchase count.
 */
#include "economy/rewards/rewards_tuning.h"

#include <cmath>

#include "economy/rewards/by_rarity.h"

namespace {

int ReadPositive(const Data& value) {
    if (value.As<int>() <= 0) value.Fail("expected a number above 0");
    return value.As<int>();
}

TicketRewardItem ReadTicketStep(const Data& step) {
    TicketRewardItem item{step["percent"].As<int>(), step["reward"].As<RewardTypes>()};
    // Only the keys that this kind of reward needs are read, so a Card step may leave out chest,
    // pack, currency and amount.
    switch (item.reward) {
        case RewardTypes::Card: break;
        case RewardTypes::Chest: item.chestType = step["chest"].As<ChestTypes>(); break;
        case RewardTypes::CardPack: item.cardPackType = step["pack"].As<CardPackTypes>(); break;
        case RewardTypes::Currency:
            item.currencyType = step["currency"].As<Currency>();
            item.currencyAmount = step["amount"].As<int>();
            break;
    }
    return item;
}

}  // namespace

RewardsTuning RewardsTuning::Load() {
    const Data file = Data::Load("economy/rewards.json");
    const Data cards = file["cards"], boost = file["luckyBoost"], chests = file["chests"], idle = file["idleChest"];
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes in the same place in both.
    RewardsTuning tuning{
        .cardCostCurve = cards["costCurve"].As<Curve>(),
        .cardInitialCost = cards["initialCost"].As<int>(),
        .cardFinalCost = cards["finalCost"].As<int>(),
        .cardPurchasesToReachFinal = ReadPositive(cards["purchasesToReachFinal"]),
        .cardPurchaseMultiplier = cards["costMultiplier"].As<int>(),
        .cardBuyingOdds = ReadByRarity(cards["odds"]),
        .cardRerollOdds = ReadByRarity(cards["rerollOdds"]),
        .costForReroll = cards["rerollGems"].As<int>(),
        .luckyBoostProgressInterval = ReadPositive(boost["cardsToBuy"]),
        .rerollUnlockLevel = boost["unlockLevel"].As<int>(),
        .luckyBoostRankUpgradeOdds = ReadByRarity<float>(boost["rankUpOdds"]),
        .basicChestOdds = ReadByRarity(chests["basicOdds"]),
        .epicChestOdds = ReadByRarity(chests["epicOdds"]),
        .adWatchHoursValue = chests["hoursPerAdvert"].As<int>(),
        .vipTimerMultiplier = chests["timerMultiplier"].As<float>(),
        .baseIdleCoinAmount = ReadPositive(idle["coinsPerHour"]),
        .coinIdleSectionIncrease = idle["coinsPerStep"].As<int>(),
        .baseIdleGemAmount = idle["gemsPerHour"].As<int>(),
        .gemIdleSectionIncrease = idle["gemsPerStep"].As<int>(),
        .levelIncrement = ReadPositive(idle["levelsPerStep"]),
        .idleChestCapacity = ReadPositive(idle["hours"]),
        .spinWheelSpinsPerDay = file["spinsPerDay"].As<int>(),
        .bossRewardSections = file["boss"]["rewardSections"].As<float>(),
        .gemRewardForBoss = file["boss"]["gems"].As<int>(),
    };
    for (const Data& step : file["ticketTrack"].Items()) tuning.ticketRewardItems.push_back(ReadTicketStep(step));
    return tuning;
}

int RewardsTuning::CardCost(int cardsBought) const {
    // Both operands are cast because integer division would give 0 for every count below
    // cardPurchasesToReachFinal. Load keeps that divisor above 0.
    const float rise =
        cardCostCurve.Evaluate(static_cast<float>(cardsBought) / static_cast<float>(cardPurchasesToReachFinal));
    // Once the curve reaches 1 the price stays at the maximum, even if the curve goes higher.
    if (rise >= 1.0f) return MaxCardCost();
    const float base = static_cast<float>(cardInitialCost) + rise * static_cast<float>(cardFinalCost - cardInitialCost);
    // The base moves in halves, which keeps prices round.
    return TruncToInt(std::round(static_cast<double>(base) * 2) * 0.5 * cardPurchaseMultiplier);
}
