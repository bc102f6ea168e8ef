/*
 * Works out a currency prize from the store's stage.
 */
#include "economy/wheel/spin_wheel_reward.h"

#include "core/master_manager.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "services/remote/ab_testing_manager.h"

int SpinWheelReward::CurrencyAmount() const {
    const int stage = MasterManager::StoreInfo().GetCurrentStoreCoinsRewardStage();
    // With amounts 10, 20 and 50, stage 5 is clamped to index 2 and gives 50.
    const int amount = currencyAmounts.at(Clamp(stage, 0, Count(currencyAmounts) - 1));
    if (currencyType != Currency::Coins) return amount;
    // The fraction is dropped: 25 times 1.5 gives 37.
    return TruncToInt(static_cast<float>(amount) * ABTestingManager::SpinWheelCoinsMultiplier());
}
