/*
 * Works out a level's multipliers and pay at the moment they are asked for. The fields keep the
 * figures from the level's file. Downloaded overrides and test-group settings are applied to the
 * returned value and not stored back, because levels are shared as const.
 */
#include "army/levels/level.h"

#include "services/remote/ab_testing_manager.h"
#include "services/remote/aws_manager.h"

float Level::HealthMultiplier() const {
    const auto downloaded = AwsManager::CheckForLevelOverride(levelIndex);
    // An override may carry just one of the two multipliers; for one it lacks, the level's own
    // value stands.
    return downloaded ? downloaded->newHealthMultiplier.value_or(healthMultiplier) : healthMultiplier;
}

float Level::DamageMultiplier() const {
    const auto downloaded = AwsManager::CheckForLevelOverride(levelIndex);
    return downloaded ? downloaded->newDamageMultiplier.value_or(damageMultiplier) : damageMultiplier;
}

CurrencyAmounts Level::CurrencyRewards() const {
    CurrencyAmounts rewards = currencyRewards;
    int& coins = rewards[ToInt(Currency::Coins)];
    int& gems = rewards[ToInt(Currency::Gems)];
    if (challengeLevel != ChallengeLevel::None) {
        if (ABTestingManager::RemoveChallengeGems()) gems = 0;
        // The fraction is dropped: 25 coins at a multiplier of 1.5 pay 37.
        coins = TruncToInt(static_cast<float>(coins) * ABTestingManager::ChallengeLevelCoinsMultiplier());
    } else if (hasBoss ? ABTestingManager::RemoveBossGems() : ABTestingManager::RemoveLevelGems()) {
        gems = 0;
    }
    return rewards;
}

int Level::ActualBaseCoinReward() const {
    return TruncToInt(static_cast<float>(baseCoinReward) * ABTestingManager::BattleCoinRewardMultiplier());
}
