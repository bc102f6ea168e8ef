/*
 * Starts the reward systems from the save, pays compensation, and totals the coins for a beaten
 * enemy team. Compensation has two stages that meet through ExtendedPlayerPrefs:
 * QueueErrorCompensation raises a flag, and GiveErrorCompensation pays, records the version and
 * lowers the flag. Initialise can run more than once, so it resets the reveal history and replaces
 * its offerwall subscription.
 */
#include "economy/rewards/rewards_manager.h"

#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/units/unit_kind.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/variables.h"
#include "economy/offerwall/offerwall_manager.h"
#include "engine/base/log.h"
#include "platform/app_info.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr std::string_view awaitingCompensationKey = "AwaitingErrorCompensation";
constexpr std::string_view compensatedVersionKey = "ErrorCompensationVersion";

int Scaled(int amount, float multiplier) { return TruncToInt(static_cast<float>(amount) * multiplier); }

}  // namespace

void RewardsManager::Initialise() {
    SaveManager& save = MasterManager::SaveManager();
    numberOfCardsBought = save.GetInt(SavedInts::TotalCardPurchases);
    unlockQueue = save.LoadAnimalsArray(SavedStrings::UnlockQueue);
    // A single offer without a kind, which is -1, is enough to call for a reroll.
    if (std::min({LuckyBoostNormal(), LuckyBoostEpic(), LuckyBoostLegendary()}) < 0) RerollLuckyBoostCards();

    StartIdleChest();
    LoadChestTimers();
    openedPacksHistory.clear();
    lastChestOpened = {};

    // The developers' skip initialises a second time.
    OfferwallManager::OnReceivedRewards().Unsubscribe(this);
    OfferwallManager::OnReceivedRewards().Subscribe(this, [this](int credits) { GiveOfferwallReward(credits); });
}

int RewardsManager::SecondsUntil(DateTime time) {
    return std::max(0, TruncToInt((time - Time::LocalNow()).TotalSeconds()));
}

void RewardsManager::QueueErrorCompensation(bool ignoreVersion) {
    const std::string compensatedVersion = ExtendedPlayerPrefs::GetString(compensatedVersionKey);
    // Compares with the version of the last payout, not of the last queueing. Queueing twice
    // before a payout sets the same flag again and still pays once.
    if (compensatedVersion == AppInfo::Version() && !ignoreVersion) {
        Log::Info("[RewardsManager] Not giving Error Compensation due to already giving it out this version : {}",
                  compensatedVersion);
        return;
    }
    Log::Info("[RewardsManager] Enqueing Error Compensation");
    ExtendedPlayerPrefs::SetInt(awaitingCompensationKey, 1);
    ExtendedPlayerPrefs::Save();
}

bool RewardsManager::AwaitingErrorCompensation() { return ExtendedPlayerPrefs::GetInt(awaitingCompensationKey) == 1; }

// Five cards and a tenth more for their rising price, in whole hundreds.
int RewardsManager::GetCompensationCoinsGiven() const {
    // At a card cost of 250 the sum is 1375, and 13.75 is cut to 13, so 1300 coins. A cost of 18
    // comes to 99 and gives 0.
    return static_cast<int>(static_cast<float>(CurrentCostForCard()) * 5 * 1.1f / 100) * 100;
}

int RewardsManager::GetCompensationChestsGiven() const {
    constexpr int levelsPerExtraChest = 500;
    // Level index 499 gives 1 chest, 500 gives 2 and 1200 gives 3.
    return MasterManager::LevelManager().CurrentCampaignLevelIndex() / levelsPerExtraChest + 1;
}

void RewardsManager::GiveErrorCompensation(int& coinsGiven, int& chestsGiven) {
    // Zeroed first, so a caller reads 0 and 0 when nothing was due.
    coinsGiven = chestsGiven = 0;
    if (!AwaitingErrorCompensation()) return;

    Log::Info("[RewardsManager] Actually giving out compensation here");
    coinsGiven = GetCompensationCoinsGiven();
    chestsGiven = GetCompensationChestsGiven();
    MasterManager::InventoryManager().AddToCurrencies(coinsGiven, Currency::Coins);
    MasterManager::InventoryManager().AddToChests(chestsGiven, ChestTypes::EpicChest);
    ExtendedPlayerPrefs::SetString(compensatedVersionKey, AppInfo::Version());
    ExtendedPlayerPrefs::SetInt(awaitingCompensationKey, 0);
    ExtendedPlayerPrefs::Save();
}

int RewardsManager::CalculateTotalCoinRewardForEnemyTeamKills(const Level& level, bool useAB) {
    int total = 0;
    for (const UnitLoccationContainer& enemy : level.levelUnits) {
        const UnitKind& kind = UnitKind::Of(enemy.unitID);
        // Ranks start at 1 and the table of multipliers at 0.
        const float rankMultiplier = Variables::GetFloat(Variables::coinRewardMultiplier, enemy.unitRank - 1);
        // A level with a boss pays the same remote amount for each unit, whatever its kind or
        // rank.
        int coins = level.hasBoss ? RemoteSettingsManager::GetInt("BossCoinReward")
                                  : Scaled(kind.baseCurrencyReward, rankMultiplier);
        // Each scaling truncates before the next: a reward of 15 at 1.5 is 22, and that at 1.25 is
        // 27. A kind with three bodies then brings 81.
        if (useAB) coins = Scaled(coins, ABTestingManager::BattleCoinRewardMultiplier());
        for (int body = 0; body < kind.BodyCount(); ++body) total = SaturatingAdd(total, coins);
    }
    return total;
}

void RewardsManager::ForceRefreshMenu() {
    PanelManager::DisablePanel(PanelID::MainMenu);
    PanelManager::EnablePanel(PanelID::MainMenu);
}
