/*
 * Overwrites the tuning fields with the remote values of one group. Each field is read under the
 * group's prefix and a fixed key, and passes its own present value as the fallback. A key without
 * a remote value therefore leaves its field unchanged.
 */
#include "services/remote/test_variables.h"

#include "platform/remote_config.h"

namespace {

// The type of the field chooses the overload, and with it the RemoteConfig call, so changing a
// field's type also changes how its setting is read. The fallback is whatever the field holds at
// that moment, which is the regular game's value on a newly made object.
void Read(const std::string& key, bool& value) { value = RemoteConfig::GetBool(key, value); }
void Read(const std::string& key, int& value) { value = RemoteConfig::GetInt(key, value); }
void Read(const std::string& key, float& value) { value = RemoteConfig::GetFloat(key, value); }
void Read(const std::string& key, std::string& value) { value = RemoteConfig::GetString(key, value); }

}  // namespace

void TestVariables::Refresh(ControlGroup group) {
    // Group B gives "B_", and so the key "B_BattleCoinRewardMultiplier".
    const std::string prefix = EnumName(group) + "_";
    Read(prefix + "BattleCoinRewardMultiplier", battleCoinRewardMultiplier);
    Read(prefix + "RegularEnemyHealthMultiplier", regularEnemyHealthMultiplier);
    Read(prefix + "RegularEnemyDamageOutputMultiplier", regularEnemyDamageOutputMultiplier);
    // The key is not spelled like the field. Keys are plain text that the compiler cannot check,
    // and a changed one would look up another setting and leave the field at its fallback.
    Read(prefix + "BossEnemyEnemyHealthMultiplier", bossEnemyHealthMultiplier);
    Read(prefix + "BossEnemyDamageOutputMultiplier", bossEnemyDamageOutputMultiplier);
    Read(prefix + "NerfEnemyDamageWhenLose", nerfEnemyDamageWhenLose);
    Read(prefix + "OfferwallOn", offerwallOn);
    Read(prefix + "InterstitialOn", interstitialOn);
    Read(prefix + "UseOldChallengeSystem", useOldChallengeSystem);
    Read(prefix + "RemoveIdleChestGems", removeIdleChestGems);
    Read(prefix + "RemoveLevelGems", removeLevelGems);
    Read(prefix + "RemoveBossGems", removeBossGems);
    Read(prefix + "RemoveChallengeGems", removeChallengeGems);
    Read(prefix + "UseRemoteMissionGemRewards", useMissionGemRewards);
    // Taken over as text such as "10,15,20"; nothing here splits it or checks its numbers.
    Read(prefix + "MissionGemRewards", missionGemRewardsString);
    Read(prefix + "MissionCounts", missionDifficultyCounts);
    Read(prefix + "GemsForVIP", gemsForVIP);
    Read(prefix + "StoreRewardedCoinsMultiplier", storeRewardedCoinsMultiplier);
    Read(prefix + "SpinWheelCoinsMultiplier", spinWheelCoinsMultiplier);
    Read(prefix + "ChallengeLevelCoinsMultiplier", challengeLevelCoinsMultiplier);
    Read(prefix + "UsePurchaserLevelDataCSV", usePurchaserLevelDataCSV);
    Read(prefix + "PurchaserBossWinsForInitialMultipliers", purchaserBossWinsForInitialMultipliers);
    Read(prefix + "InitialPurchaserBossHealthMultiplier", initialPurchaserBossHealthMultiplier);
    Read(prefix + "InitialPurchaserBossDamageOutputMultiplier", initialPurchaserBossDamageOutputMultiplier);
    Read(prefix + "PurchaserBossHealthMultiplier", purchaserBossHealthMultiplier);
    Read(prefix + "PurchaserBossDamageOutputMultiplier", purchaserBossDamageOutputMultiplier);
    Read(prefix + "ShowInterstitialPostEor", showInterstitialPostEor);
}
