/*
 * Offers the tunable values of the tests through static getters. Each getter takes the same path:
 * a key names the decision point, the point gives a group, the group picks a set from the array,
 * and the getter reads one field of that set. The group is looked up again at each call, so a
 * value can change between two calls when an answer arrives, the remote settings refresh the sets
 * or a debug group is stored. Code that needs a steady value must keep its own copy.
 */
#pragma once

#include <array>
#include <string>

#include "core/manager.h"
#include "platform/settings.h"
#include "services/remote/ab_testing_handler.h"
#include "services/remote/test_variables.h"

// The tuning that holds for this player. Each value belongs to one test, and is read from the set of the group that the
// test has put the player in.
class ABTestingManager final : public ManagerBase<ABTestingManager> {
public:
    using ReleaseType = ABTestingHandler::ReleaseType;

    // Each ABKey is a decision point's id, the exact text by which answers are stored and
    // searched. If a request and a lookup used different spellings, the lookup would miss and the
    // test would read as group A.
    static constexpr std::string_view LevelDifficultyABKey = "LevelDifficultySelection";
    static constexpr std::string_view OfferwallABKey = "OfferwallTesting";
    static constexpr std::string_view ChallengeSystemTestingABKey = "ChallengeSystemTesting";
    // This key decides the group for every value read through PurchaserTest, and also the group
    // whose folder AwsManager downloads the level table from.
    static constexpr std::string_view GemReductionABKey = "PurchaserTest";
    // For this key and the next, the class gives only the group; none of the value getters below
    // depends on them.
    static constexpr std::string_view PremiumOfferingABKey = "PremiumOffering";
    static constexpr std::string_view FppPriceABKey = "FPPprice";
    static constexpr std::string_view InterstitialABKey = "InterstitialDelivery";
    // Goes before a decision point's id to form the name of the preference that overrides its
    // group, as in ABDebug_InterstitialDelivery.
    static constexpr std::string_view DebugPlayerPrefsPrefix = "ABDebug_";
    // The name of a remote setting, not a decision point. Its number replaces
    // levelIdToStartDifficultyTesting.
    static constexpr std::string_view RemoteSettings_LevelDifficultyIDKey = "LevelIDToStartDifficultyTesting";

    void Initialise() override;
    void OnRemoteSettingsUpdated();
    // The answer is kept by the handler; nothing more is done with it here.
    static void OnTestDetailsReceived(const std::optional<ABTestingHandler::TestDetails>& /*details*/) {}

    // A constant, not a reading of the device. It agrees with the lookups, which use the Android
    // sets.
    static DevicePlatform CurrentPlatform() { return DevicePlatform::Android; }
    // Also decides where level tables are fetched from: AwsManager puts the name into its path in
    // lower case, so Live becomes "live".
    static ReleaseType CurrentReleaseType() { return ReleaseType::Live; }
    static ReleaseType ActualReleaseType() { return ReleaseType::Live; }

    // The groups that the service has assigned.
    static ControlGroup ActualAssignedLevelDifficultyControlGroup() { return GroupOf(LevelDifficultyABKey); }
    static ControlGroup ActualOfferwallControlGroup() { return GroupOf(OfferwallABKey); }
    static ControlGroup ActualChallengeSystemControlGroup() { return GroupOf(ChallengeSystemTestingABKey); }
    static ControlGroup ActualGemReductionControlGroup() { return GroupOf(GemReductionABKey); }
    static ControlGroup ActualPremiumOfferingControlGroup() { return GroupOf(PremiumOfferingABKey); }
    static ControlGroup ActualFppPriceControlGroup() { return GroupOf(FppPriceABKey); }
    // The debug preference does not show here. A group forced through ABTestingHandler does,
    // because it overwrites the stored answer itself.
    static ControlGroup ActualInterstitialControlGroup() { return GroupOf(InterstitialABKey); }

    // The groups that count. Only the interstitials' can be overridden, from the developer menu.
    static ControlGroup CurrentLevelDifficultyControlGroup() { return GroupOf(LevelDifficultyABKey); }
    static ControlGroup CurrentOfferwallControlGroup() { return GroupOf(OfferwallABKey); }
    static ControlGroup CurrentChallengeSystemControlGroup() { return GroupOf(ChallengeSystemTestingABKey); }
    static ControlGroup CurrentGemReductionControlGroup() { return GroupOf(GemReductionABKey); }
    static ControlGroup CurrentPremiumOfferingControlGroup() { return GroupOf(PremiumOfferingABKey); }
    static ControlGroup CurrentFppPriceControlGroup() { return GroupOf(FppPriceABKey); }
    // Looks in the preferences before it asks for the assigned group, so it is not a plain GroupOf
    // like its neighbours.
    static ControlGroup CurrentInterstitialControlGroup();

    // The reference may point into the manager's own array. A refresh then changes what it shows,
    // and it must not be kept longer than the manager lives.
    static const TestVariables& GetTestVariablesForControlGroup(ControlGroup group);
    // Gives the Android sets of all groups, indexed by group number, whichever group the player is
    // in.
    const auto& controlGroupTestVariables() const { return controlGroupTestVariablesAndroid; }

    // This and the next three follow the level difficulty group. The boss multipliers below belong
    // to the purchaser test, so a change of difficulty group leaves them as they are.
    static float BattleCoinRewardMultiplier() { return DifficultyTest().battleCoinRewardMultiplier; }
    static float RegularEnemyHealthMultiplier() { return DifficultyTest().regularEnemyHealthMultiplier; }
    static float RegularEnemyDamageOutputMultiplier() { return DifficultyTest().regularEnemyDamageOutputMultiplier; }
    static bool NerfEnemyDamageWhenLose() { return DifficultyTest().nerfEnemyDamageWhenLose; }

    // From here to PurchaserBossDamageOutputMultiplier, every value comes from the one set of the
    // gem reduction group, so moving a player to another group changes them all together.
    static float BossEnemyHealthMultiplier() { return PurchaserTest().bossEnemyHealthMultiplier; }
    static float BossEnemyDamageOutputMultiplier() { return PurchaserTest().bossEnemyDamageOutputMultiplier; }
    static bool RemoveIdleChestGems() { return PurchaserTest().removeIdleChestGems; }
    static bool RemoveLevelGems() { return PurchaserTest().removeLevelGems; }
    static bool RemoveBossGems() { return PurchaserTest().removeBossGems; }
    static bool RemoveChallengeGems() { return PurchaserTest().removeChallengeGems; }
    static bool UseMissionGemRewards() { return PurchaserTest().useMissionGemRewards; }
    // This string and the next are returned by value, so the caller's copy stays as it is when a
    // refresh rewrites the set.
    static std::string MissionGemRewardsString() { return PurchaserTest().missionGemRewardsString; }
    static std::string MissionDifficultyCounts() { return PurchaserTest().missionDifficultyCounts; }
    static int GemsForVIP() { return PurchaserTest().gemsForVIP; }
    static float StoreRewardedCoinsMultiplier() { return PurchaserTest().storeRewardedCoinsMultiplier; }
    static float SpinWheelCoinsMultiplier() { return PurchaserTest().spinWheelCoinsMultiplier; }
    static float ChallengeLevelCoinsMultiplier() { return PurchaserTest().challengeLevelCoinsMultiplier; }
    // Only half of the condition: AwsManager asks for the purchaser table when this is true and
    // the player has also bought something.
    static bool UsePurchaserLevelDataCSV() { return PurchaserTest().usePurchaserLevelDataCSV; }
    static int PurchaserBossWinsForInitialMultipliers() {
        return PurchaserTest().purchaserBossWinsForInitialMultipliers;
    }
    static float InitialPurchaserBossHealthMultiplier() { return PurchaserTest().initialPurchaserBossHealthMultiplier; }
    static float InitialPurchaserBossDamageOutputMultiplier() {
        return PurchaserTest().initialPurchaserBossDamageOutputMultiplier;
    }
    static float PurchaserBossHealthMultiplier() { return PurchaserTest().purchaserBossHealthMultiplier; }
    static float PurchaserBossDamageOutputMultiplier() { return PurchaserTest().purchaserBossDamageOutputMultiplier; }

    static bool OfferwallOn() { return OfferwallTest().offerwallOn; }
    // Despite its subject, this value belongs to the offerwall test. It follows the offerwall
    // group, and a debug group set for the interstitials does not change it.
    static bool InterstitialOn() { return OfferwallTest().interstitialOn; }

    static bool UseOldChallengeSystem() { return ChallengesTest().useOldChallengeSystem; }

    // The one value here that the debug preference can switch, since its group comes from
    // CurrentInterstitialControlGroup.
    static bool ShowInterstitialPostEor() { return InterstitialsTest().showInterstitialPostEor; }

private:
    // A point without a stored answer gives group A, so a test that has not been asked about uses
    // that group's set.
    static ControlGroup GroupOf(std::string_view decisionPoint) {
        return ABTestingHandler::GetControlGroup(decisionPoint);
    }
    static const TestVariables& DifficultyTest();
    static const TestVariables& PurchaserTest();
    static const TestVariables& OfferwallTest();
    static const TestVariables& ChallengesTest();
    static const TestVariables& InterstitialsTest();

    void OnFirstFrame() override;
    Routine InitialiseRoutine();

    // Kept so that Initialise can tell that the routine has been started before HasInitialised
    // becomes true.
    RoutineHandle starting;
    // Holds 15 until the remote settings have a number under RemoteSettings_LevelDifficultyIDKey.
    // After that, the last number read stays, even if the setting goes away.
    int levelIdToStartDifficultyTesting = 15;
    // A set for each group, by its letter. The other phone's sets are kept for it, and not read here.
    std::array<TestVariables, ABTestingHandler::MaxControlGroupAmount> controlGroupTestVariablesAndroid;
    std::array<TestVariables, ABTestingHandler::MaxControlGroupAmount> controlGroupTestVariablesIOS;
};
