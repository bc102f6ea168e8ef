/*
 * Fills the idle chest with coins and gems by the minute and pays them out on a claim.
 * StartIdleChest picks up the saved time, so minutes spent away are credited, and UpdateIdleChest
 * repeats the step while the game runs. Both refresh the rates before AccrueIdleChest, which pays
 * the whole interval at the new rates. The contents live in the save, and the time of the last
 * fill both there and in lastIdleIncrement.
 */
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/audio/audio.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/ab_testing_manager.h"

namespace {

constexpr int advertMultiplier = 3;

SaveManager& Saved() { return MasterManager::SaveManager(); }

DateTime ThisMinute() {
    const DateTime now = Time::LocalNow();
    // Elapsed time is later cut to whole minutes and the last fill moved up to now, so leftover
    // seconds would be lost. Calls at 12:00:50 and 12:01:40 count as 12:00 and 12:01, one minute,
    // where the 50 seconds between them would give 0.
    return now.AddSeconds(-now.Second());
}

// The minutes are negative when the clock was set back, and then take away what setting it forward gave.
void Fill(SavedInts slot, int hourlyRate, int minutes, int capacityHours) {
    const auto rate = static_cast<float>(hourlyRate);
    // At 120 an hour, 30 minutes add 60, and with a capacity of 10 hours the slot stops at 1200. A
    // rate of 0 makes the cap 0 as well, which empties the slot.
    const float filled = static_cast<float>(Saved().GetInt(slot)) + rate / 60 * static_cast<float>(minutes);
    Saved().SetInt(slot, static_cast<int>(Clamp(filled, 0.0f, static_cast<float>(capacityHours) * rate)), true);
}

}  // namespace

void RewardsManager::StartIdleChest() {
    const DateTime now = ThisMinute();
    const bool neverFilled = Saved().GetString(SavedStrings::PreviousIdleTimer).empty();
    // With no saved time, now equals the last increment, so AccrueIdleChest adds nothing and just
    // stores the time.
    lastIdleIncrement = neverFilled ? now : Saved().GetDate(SavedStrings::PreviousIdleTimer);
    UpdateIdleChestRates();
    AccrueIdleChest(now);
}

void RewardsManager::UpdateIdleChestRates() {
    // Integer division raises the rates in steps: with a levelIncrement of 10, level index 25
    // gives 2 steps.
    const int steps = MasterManager::LevelManager().CurrentCampaignLevelIndex() / tuning.levelIncrement;
    currentIdleCoinRate = tuning.baseIdleCoinAmount + steps * tuning.coinIdleSectionIncrease;
    currentIdleGemRate =
        ABTestingManager::RemoveIdleChestGems() ? 0 : tuning.baseIdleGemAmount + steps * tuning.gemIdleSectionIncrease;
}

void RewardsManager::UpdateIdleChest() {
    const DateTime now = ThisMinute();
    if (now == lastIdleIncrement) return;
    UpdateIdleChestRates();
    AccrueIdleChest(now);
}

void RewardsManager::AccrueIdleChest(DateTime now) {
    if (now != lastIdleIncrement) {
        const int minutes = TruncToInt((now - lastIdleIncrement).TotalMinutes());
        Fill(SavedInts::CurrentCoinCoffiers, currentIdleCoinRate, minutes, tuning.idleChestCapacity);
        Fill(SavedInts::CurrentGemCoffiers, currentIdleGemRate, minutes, tuning.idleChestCapacity);
    }
    lastIdleIncrement = now;
    Saved().SetString(SavedStrings::PreviousIdleTimer, now.ToText(), true);
}

void RewardsManager::ClaimIdleChest(bool addMultiplier) {
    // The multiplier applies to the coins and leaves the gems alone. Both amounts are read before
    // the slots are zeroed below.
    const int coins =
        TruncToInt(static_cast<double>(CurrentIdleCoinCoffiers()) * (addMultiplier ? advertMultiplier : 1));
    const int gems = CurrentIdleGemCoffiers();
    if (coins <= 0 && gems <= 0) return;
    Saved().SetInt(SavedInts::CurrentCoinCoffiers, 0, true);
    Saved().SetInt(SavedInts::CurrentGemCoffiers, 0, true);

    MasterManager::InventoryManager().AddToCurrencies(coins, Currency::Coins, CurrencyPlacement::idleChest);
    MasterManager::InventoryManager().AddToCurrencies(gems, Currency::Gems, CurrencyPlacement::idleChest);
    MasterManager::MissionManager().AddToMissionProgress(Missions::CoinsFromIdle, coins);
    Audio::Play("UI_MMChestCollect");
    AnalyticsManager::SendAnalyticsEvent(
        "idleClaimed", TransactionItems().Coins(coins).Gems(gems),
        {{"idlePercentageFull", static_cast<float>(coins) / static_cast<float>(IdleCoinCapacity())}});
}

int RewardsManager::CurrentIdleCoinCoffiers() const { return Saved().GetInt(SavedInts::CurrentCoinCoffiers); }

int RewardsManager::CurrentIdleGemCoffiers() const { return Saved().GetInt(SavedInts::CurrentGemCoffiers); }

float RewardsManager::IdleProgress() const {
    return static_cast<float>(CurrentIdleCoinCoffiers()) / static_cast<float>(IdleCoinCapacity());
}

int RewardsManager::GetIdleTimeRemaining() const {
    return SecondsUntil(lastIdleIncrement.AddHours(tuning.idleChestCapacity));
}
