#pragma once

#include <string>

#include "services/remote/control_group.h"

// The tuning of one test group. The values here are the regular game's.
struct TestVariables {
    // Takes over whatever the remote settings hold for the group, under keys such as "B_GemsForVIP".
    void Refresh(ControlGroup group);

    float battleCoinRewardMultiplier = 1.0f;
    float regularEnemyHealthMultiplier = 1.0f;
    float regularEnemyDamageOutputMultiplier = 1.0f;
    float bossEnemyHealthMultiplier = 1.0f;
    float bossEnemyDamageOutputMultiplier = 1.0f;
    bool nerfEnemyDamageWhenLose = true;
    bool offerwallOn = true;
    bool interstitialOn = true;
    bool useOldChallengeSystem = true;
    bool removeIdleChestGems = false;
    bool removeLevelGems = false;
    bool removeBossGems = false;
    bool removeChallengeGems = false;
    bool useMissionGemRewards = false;
    std::string missionGemRewardsString = "10,15,20";
    std::string missionDifficultyCounts = "3,2,2";
    int gemsForVIP = 100;
    float storeRewardedCoinsMultiplier = 1.0f;
    float spinWheelCoinsMultiplier = 1.0f;
    float challengeLevelCoinsMultiplier = 1.0f;
    bool usePurchaserLevelDataCSV = false;
    int purchaserBossWinsForInitialMultipliers = 0;
    float initialPurchaserBossHealthMultiplier = 1.0f;
    float initialPurchaserBossDamageOutputMultiplier = 1.0f;
    float purchaserBossHealthMultiplier = 1.0f;
    float purchaserBossDamageOutputMultiplier = 1.0f;
    bool showInterstitialPostEor = false;
};
