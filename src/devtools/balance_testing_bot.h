/*
 * Holds the options of an automatic balance run as plain public fields with defaults, together
 * with the enumerations and small records that they use. The static queries are a separate matter:
 * they return constants and read none of the fields. Code that asks them is therefore told that no
 * group or release type is wanted and that the bot has stopped, whatever the fields say.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/remote/ab_testing_handler.h"

// The settings of an automatic balance run. It plays nothing itself, and so never asks for a test group.
class BalanceTestingBot final : public Component {
public:
    // The choices for testInitialisationMethod, which starts as StartFromBeginning.
    enum class TestInitialisationMethod { StartFromBeginning, StartFromSpecificLevel, ContinueFromPreviousTest };
    enum class FileOutputType { CSV__Comma_Separated_Value_File, TSV__Tab_Separated_Value_File };
    enum class SoftLockResolution { HangOnSoftlocks, WinLevelWhenDetected, LoseLevelWhenDetected };
    enum class ControlGroupSettings { DoNotForceIntoControlGroup, ForceIntoControlGroup, LeaveToAnalytics };
    // The default choice, set further down, is PurchaseFiveAnimalsWhenLose.
    NAMED_MEMBER_ENUM(AnimalPurchasingBehaviour, PurchaseOneAnimalWhenLose, PurchaseFiveAnimalsWhenLose,
                      PurchaseAllAnimalsWhenLose, PurchaseOneAnimalEveryRound, PurchaseFiveAnimalsEveryRound,
                      PurchaseAllAnimalsEveryRound);
    enum class ActionRules { LevelsPlayedSinceLast, LevelsWonSinceLast, CoinsEarnedThisRound };
    enum class Actions { TripleCoins, BuyAnimal };
    NAMED_MEMBER_ENUM(GameState, LandingPage, MainMenu, CheckAndClaimMissions, CheckAndClaimChests, StageSelect,
                      InStrategyMenu, InLuckyBoostMenu, WaitingForMatchResult, PostLevelWin, PostLevelLoss, TestFailure,
                      TestSuccessful);
    // The report's columns.
    NAMED_MEMBER_ENUM(PerLevelDataTracking, ControlGroup, LevelId, EncounteredSoftlock, IsBossLevel, BossName,
                      EnemyArmy, Losses, AnimalsPurchased, LuckyBoostReward, MissionsClaimed, MissionTicketsAtBeginning,
                      MissionRewardsClaimed, ChestsOpened, EnemyArmyHealth, PlayerArmyHealth, AnimalsMerged,
                      FoodUsedInBattle, CoinsAtBeginning, CoinsSpentThisLevel, CoinsAccumulatedThisLevel,
                      TotalCoinsSpentDuringTest, TotalCoinsAccumulatedDuringTest, TripledRewards, GemsAtBeginning,
                      WinningRoundDuration, AverageRoundDuration, TotalTimeOnLevel, TotalSessionLength,
                      WinningRoundPlayerDPS);

    // One condition: a kind of count and the number that goes with it.
    struct ActionRule {
        // The empty braces give the enumerator with value 0, which is LevelsPlayedSinceLast.
        // Putting another enumerator first would silently change this default.
        ActionRules rule{};
        int count = 0;
    };
    // Groups several rules into one entry of configs. A new entry has no rules.
    struct ActionConfig {
        std::vector<ActionRule> rules;
    };
    // Describes one column. By default round data is separated with newlines and not combined.
    struct CSVCellColTrackingHandler {
        std::string header;
        bool shouldCombineData = false;
        bool separateRoundDataWithNewline = true;
    };

    // An empty optional means that no group is asked for. This differs from returning
    // ControlGroup::B, the default of the desired group fields, so a caller must test for a value
    // before reading it.
    static std::optional<ControlGroup> DesiredControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredSecondControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredThirdControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredForthControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredFifthControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredSixthControlGroup() { return std::nullopt; }
    static std::optional<ControlGroup> DesiredSeventhControlGroup() { return std::nullopt; }
    // Empty in the same way as the group queries, but with the release type declared by
    // ABTestingHandler.
    static std::optional<ABTestingHandler::ReleaseType> DesiredReleaseType() { return std::nullopt; }
    // Constant, so code that waits for the bot to stop goes on at once.
    static bool HasBotStoppedRunning() { return true; }

    TestInitialisationMethod testInitialisationMethod = TestInitialisationMethod::StartFromBeginning;
    FileOutputType fileOutputMode = FileOutputType::CSV__Comma_Separated_Value_File;
    int TargetLevelID = 3500;
    bool loopBalanceBotWhenFinished = false;
    SoftLockResolution softlockResolution = SoftLockResolution::LoseLevelWhenDetected;
    // Five minutes.
    float secondsUntilSoftlockIsDetermined = 300.0f;

    // Neither this choice nor the seven groups below reach the Desired queries above. Changing
    // them leaves those answers empty.
    ControlGroupSettings controlGroupSettings = ControlGroupSettings::LeaveToAnalytics;
    // All seven groups start as B, so a default here does not show that anyone chose it.
    ControlGroup desiredControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredSecondaryControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredThirdControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredForthControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredFifthControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredSixthControlGroupToTestAs = ControlGroup::B;
    ControlGroup desiredSeventhControlGroupToTestAs = ControlGroup::B;

    AnimalPurchasingBehaviour animalPurchasingBehaviour = AnimalPurchasingBehaviour::PurchaseFiveAnimalsWhenLose;
    bool useCoinsAsTripleRewardsCondition = false;
    int tripleRewardsEveryXRounds = 3;
    int tripleRewardsAtXCoinReward = 1000;
    // Empty by default, so no action rules exist until some are added.
    std::vector<ActionConfig> configs;
    int specificLevelIdToStartOn = 3;
    // Ten million fits easily in an int, whose 32-bit limit is about 2.1 billion, but sums built
    // on it should keep that limit in mind.
    int currencyToStartWith = 10'000'000;

    // A factor of 3 turns 300 seconds of scaled time into 100 real seconds. Keep this in mind when
    // changing any of the durations here, and check which clock each is measured with.
    float simulationTimeScale = 3.0f;
    float timeBeforeAdvancingFromSplashScreen = 3.0f;
    float timeBeforeAdvancingFromMainMenu = 0.25f;
    float timeBeforeAdvancingFromMissionMenu = 0.25f;
    float timeBeforeAdvancingFromStageSelect = 0.25f;
    float timeBeforeAdvancingFromLuckyBoostMenu = 0.25f;
    // Zero, unlike the quarter second of the other menus.
    float timeBeforeAdvancingFromStrategyMenu = 0.0f;
    int playerPrefSnapshotLevel = 50;
    bool DisableMissions = false;
    bool DisableChestOpening = false;
};
