/*
 * Fetches the player's group and finds the set of values that goes with it. Initialise starts a
 * routine that empties the stored answers, asks for the interstitials' group and marks the manager
 * as initialised when the request ends. Apart from that, the remote settings refresh every group's
 * set on the first frame and after each update. The lookups at the end join the two, turning a
 * test's current group into its set.
 */
#include "services/remote/ab_testing_manager.h"

#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"
#include "platform/remote_config.h"

void ABTestingManager::Initialise() {
    SetInstance();
    // A call made while the routine is running, or after it has finished, does not start another
    // request.
    if (!HasInitialised() && !starting) starting = StartRoutine(InitialiseRoutine());
}

void ABTestingManager::OnFirstFrame() {
    RemoteConfig::Updated().Subscribe(this, [this] { OnRemoteSettingsUpdated(); });
    // Settings that are already there by the first frame are applied at once, without waiting for
    // the next update.
    OnRemoteSettingsUpdated();
}

// Only the interstitials' test is running. Every other decision point goes unasked, and so reads as group A.
Routine ABTestingManager::InitialiseRoutine() {
    Log::Info("[ABTestingManager] Requesting initial DDNA decision points.");
    ABTestingHandler::Reset();
    const auto answered = ABTestingHandler::RequestTestDetails(std::string(InterstitialABKey), OnTestDetailsReceived);
    // A failed request completes as well, so it does not hold up initialisation; the assigned
    // group then reads as A.
    co_await answered;

    SetInitialised();
    Log::Info("Initialised AB Testing Manager for platform: {}", CurrentPlatform());
}

void ABTestingManager::OnRemoteSettingsUpdated() {
    constexpr std::string_view startLevelKey = RemoteSettings_LevelDifficultyIDKey;
    if (RemoteConfig::Has(startLevelKey)) {
        levelIdToStartDifficultyTesting = RemoteConfig::GetInt(startLevelKey, levelIdToStartDifficultyTesting);
        Log::Warning("Changing AB Test Level Start ID to {} because {} was found in RemoteSettings.",
                     levelIdToStartDifficultyTesting, startLevelKey);
    }
    for (const ControlGroup group : EnumValues<ControlGroup>()) {
        // A set's place in the array is its group's number, the same index that
        // GetTestVariablesForControlGroup reads.
        controlGroupTestVariablesAndroid.at(ToInt(group)).Refresh(group);
    }
}

ControlGroup ABTestingManager::CurrentInterstitialControlGroup() {
    // The key comes out as ABDebug_InterstitialDelivery. A stored value that parses as a group
    // wins; otherwise the assigned group holds.
    const std::string key = fmt::format("{}{}", DebugPlayerPrefsPrefix, InterstitialABKey);
    return ParseControlGroup(ExtendedPlayerPrefs::GetString(key, "")).value_or(ActualInterstitialControlGroup());
}

const TestVariables& ABTestingManager::GetTestVariablesForControlGroup(ControlGroup group) {
    // Callers that come before the manager exists get the defaults. The set is static because a
    // reference to it is returned.
    static const TestVariables regular;
    const Ref<ABTestingManager> manager = Instance();
    return manager ? manager->controlGroupTestVariablesAndroid.at(ToInt(group)) : regular;
}

const TestVariables& ABTestingManager::DifficultyTest() {
    return GetTestVariablesForControlGroup(CurrentLevelDifficultyControlGroup());
}

const TestVariables& ABTestingManager::PurchaserTest() {
    return GetTestVariablesForControlGroup(CurrentGemReductionControlGroup());
}

const TestVariables& ABTestingManager::OfferwallTest() {
    return GetTestVariablesForControlGroup(CurrentOfferwallControlGroup());
}

const TestVariables& ABTestingManager::ChallengesTest() {
    return GetTestVariablesForControlGroup(CurrentChallengeSystemControlGroup());
}

const TestVariables& ABTestingManager::InterstitialsTest() {
    return GetTestVariablesForControlGroup(CurrentInterstitialControlGroup());
}
