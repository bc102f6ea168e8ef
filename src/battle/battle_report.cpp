/*
 * Turns the end of a battle into analytics events. Won and Lost gather what the player earned, and
 * Send adds the level's name, the wallet's balances and the health left, then sends a design event
 * and a detailed one. A won battle also reports the level as complete.
 */
#include "battle/battle_report.h"

#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/ab_testing_manager.h"

namespace {

// Campaign level index 4 becomes "level4"; a challenge puts its own kind in place of "level".
std::string NameOf(const Level& level) {
    if (level.challengeLevel == ChallengeLevel::None) return fmt::format("level{}", level.levelIndex);
    return fmt::format("{}{}", level.challengeLevel, level.levelIndex);
}

// A running total in the wallet, so a win's coins show up only once GiveRewardsForLevel has run.
int CoinsThisRound() { return MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins); }

void Send(std::string_view designEvent, std::string_view event, const Level& level, float healthLeft,
          const TransactionItems& rewards) {
    const InventoryManager& wallet = MasterManager::InventoryManager();
    AnalyticsManager::SendDesignEvent(fmt::format("{}:Level_{}:{}:{}", designEvent, NameOf(level),
                                                  wallet.GetAmountOfCurrency(Currency::Coins),
                                                  wallet.GetAmountOfCurrency(Currency::Gems)));
    const Parameters parameters{
        {"levelName", NameOf(level)},
        {"levelDifficultyAB", fmt::format("ControlGroup_{}", ABTestingManager::CurrentLevelDifficultyControlGroup())},
        {"remainingArmyHealth", healthLeft},
    };
    AnalyticsManager::SendAnalyticsEvent(event, rewards, parameters);
}

}  // namespace

void BattleReport::Won(const Level& level, float healthLeft) {
    TransactionItems rewards;
    rewards.Coins(CoinsThisRound());
    // Gems and chests are read from the level itself, not from the wallet, and are left out when
    // there are none.
    if (const int gems = level.CurrencyRewards()[ToInt(Currency::Gems)]; gems > 0) rewards.Gems(gems);
    if (const int basic = level.chestRewards[ToInt(ChestTypes::BasicChest)]; basic > 0)
        rewards.Chests("basicChest", basic);
    if (const int epic = level.chestRewards[ToInt(ChestTypes::EpicChest)]; epic > 0) rewards.Chests("epicChest", epic);
    Send("battle_won", "battleWon", level, healthLeft, rewards);
    // The index counts from 0, this event from 1.
    AnalyticsManager::SendLevelCompleteEvent(level.levelIndex + 1);
}

void BattleReport::Lost(const Level& level, float healthLeft) {
    TransactionItems rewards;
    if (CoinsThisRound() > 0) rewards.Coins(CoinsThisRound());
    Send("battle_lost", "battleLost", level, healthLeft, rewards);
}
