/*
 * Turns the mediation service's events into game state, payouts and analytics. Loaded and failed
 * events keep the availability flags true to what can be shown, and displayed and hidden events
 * stop and restart game time. A pending onRewardedSuccessful is what marks a request for a reward:
 * it makes an interstitial count as a rewarded advert, and DelayedSuccess empties it when it pays.
 * Reports read lastPlacementShown when they are sent, so it must stay set until the last of them.
 */
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "platform/adverts/mediation.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_settings_manager.h"

namespace {

using Status = AdCompletionStatus;
using Text = const std::string&;

// The same delay follows every failed load, with no limit on the number of tries.
constexpr float adLoadRetryTime = 10.0f;

void LogEvent(std::string_view what, Text unit, std::string_view error = "") {
    Log::Info("[AdManager] {}: {} {}", what, unit, error);
}

// Undoes the zero time scale set when an advert is displayed. The scale goes back to 1, not to
// whatever it was before the advert.
void ResumeGame() {
    Time::SetScale(1.0f);
    Audio::ResumeAll();
}

void SendSocialAdEvent(std::string_view name) {
    AnalyticsManager::LogSocialAppEvent(
        name, 0.0f, {{"fb_level", MasterManager::LevelManager().CurrentCampaignLevelIndex()}, {"fb_ad_type", "RV"}});
}

}  // namespace

void AdManager::SubscribeToInterstitials() {
    Mediation::Events& events = Mediation::Instance().interstitial;
    events.loaded.Subscribe(this, [this](Text unit) {
        LogEvent("Interstitial loaded", unit);
        interstitialAdAvailable = true;
    });
    events.loadFailed.Subscribe(this, [this](Text unit, Text error) {
        LogEvent("Interstitial failed to load", unit, error);
        interstitialAdAvailable = false;
        // The availability flag stays false through the wait and the new load, until a loaded
        // event arrives.
        After(adLoadRetryTime, [this] { LoadInterstitial(); });
    });
    events.displayed.Subscribe(this, [this](Text unit) {
        LogEvent("Interstitial displayed", unit);
        Time::SetScale(0.0f);
        // The type is worked out at this moment from the pending request: REWARDED when the
        // interstitial stands in for a rewarded advert, otherwise INTERSTITIAL.
        ReportAdEvent(TypeOfInterstitial(), Status::STARTED);
    });
    events.displayFailed.Subscribe(this, [this](Text unit, Text error) {
        LogEvent("Interstitial failed to display", unit, error);
        ReportAdEvent(TypeOfInterstitial(), Status::FAILED);
        LoadInterstitial();
    });
    events.clicked.Subscribe(this, [](Text unit) { LogEvent("Interstitial clicked", unit); });
    events.hidden.Subscribe(this, [this](Text unit) {
        LogEvent("Interstitial hidden", unit);
        OnInterstitialHiddenEvent();
    });
}

void AdManager::SubscribeToRewardedAds() {
    Mediation::Events& events = Mediation::Instance().rewarded;
    events.loaded.Subscribe(this, [this](Text unit) {
        LogEvent("Rewarded advert loaded", unit);
        rewardedAdAvailable = true;
    });
    events.loadFailed.Subscribe(this, [this](Text unit, Text error) {
        LogEvent("Rewarded advert failed to load", unit, error);
        rewardedAdAvailable = false;
        After(adLoadRetryTime, [this] { LoadRewardedAd(); });
    });
    events.displayed.Subscribe(this, [this](Text unit) {
        LogEvent("Rewarded advert displayed", unit);
        Time::SetScale(0.0f);
        ReportAdEvent(AdType::REWARDED, Status::STARTED);
        AnalyticsManager::SendThirdAnalyticsEvent("AdImpression");
    });
    events.displayFailed.Subscribe(this, [this](Text unit, Text error) {
        LogEvent("Rewarded advert failed to display", unit, error);
        ReportAdEvent(AdType::REWARDED, Status::FAILED);
        LoadRewardedAd();
        // Comes after the reload has begun, so a failure callback that asks again finds the
        // rewarded flag already down and does not reuse the failed advert.
        AbandonRewardedRequest();
    });
    events.clicked.Subscribe(this, [](Text unit) {
        LogEvent("Rewarded advert clicked", unit);
        SendSocialAdEvent("AdClick");
        AnalyticsManager::SendThirdAnalyticsEvent("AdClick");
    });
    events.hidden.Subscribe(this, [this](Text unit) {
        LogEvent("Rewarded advert hidden", unit);
        OnRewardedAdHiddenEvent();
    });
    Mediation::Instance().rewardReceived.Subscribe(this, [this](Text unit) {
        LogEvent("Reward received", unit);
        OnRewardedAdReceivedRewardEvent(unit);
    });
}

void AdManager::OnInterstitialHiddenEvent() {
    ResumeGame();
    // Starts the cooldown again from the moment of closing, so time spent watching does not
    // shorten it.
    RestartCooldown();
    if (onRewardedSuccessful) {
        paying = StartRoutine(DelayedSuccess());
        AnalyticsManager::AddToRVsWatched();
        AnalyticsManager::SendThirdAnalyticsEvent("AdImpression");
        ReportRewardedAdWatched("Interstitial");
        SendSocialAdEvent("AdImpression");
        AnalyticsManager::OnRewardedAdWatch("AdMobInterstitial");
        ReportAdEvent(AdType::REWARDED, Status::ENDED);
        ReportAdEvent(AdType::REWARDED, Status::REWARDED);
        // Must follow the reports above, which send this placement.
        lastPlacementShown.clear();
    } else {
        ReportAdEvent(AdType::INTERSTITIAL, Status::ENDED);
    }
    LoadInterstitial();
}

// The request stays pending, for a service may report the reward after the advert has gone.
void AdManager::OnRewardedAdHiddenEvent() {
    ResumeGame();
    ReportAdEvent(AdType::REWARDED, Status::ENDED);
    LoadRewardedAd();
    // If the reward came first, the payout is under way and failure is skipped. If the advert
    // closed first, failure runs now, but onRewardedSuccessful is kept so that a late reward still
    // pays. The exchange empties the member before the call, so the callback runs once and may
    // place a new request.
    if (!paying && onRewardedSuccessful && onRewardedFailed) std::exchange(onRewardedFailed, nullptr)();
}

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    // True for an advert started from the developer menu with no request pending, and for a reward
    // event that arrives after the payout; neither pays or reports anything.
    if (!onRewardedSuccessful) {
        Log::Info("[AdManager] The rewarded advert has no reward action");
        return;
    }
    // A remote switch decides whether watching a rewarded advert also puts off the next
    // interstitial.
    if (RemoteSettingsManager::GetBool("RefreshInterstitialOnRW")) {
        RestartCooldown();
        Log::Info("[AdManager] The interstitial timer has been reset");
    }
    ReportRewardedAdWatched("RV");
    ReportAdEvent(AdType::REWARDED, Status::REWARDED);
    AnalyticsManager::AddToRVsWatched();
    SendSocialAdEvent("AdImpression");
    AnalyticsManager::OnRewardedAdWatch(unit);
    paying = StartRoutine(DelayedSuccess());
}

// A frame later the advert has left the screen and time runs, so the player sees what they get.
Routine AdManager::DelayedSuccess() {
    co_await NextFrame();
    // The request can vanish during the one-frame wait, for instance when ShowInterstitial clears
    // it or an earlier payout has used it up.
    if (!onRewardedSuccessful) {
        Log::Info("[AdManager] Tried to give reward when success callback was empty.");
        co_return;
    }
    // Dropped before the reward is given, so that failure cannot follow success and a new request
    // made inside the callback keeps its own onFailed.
    onRewardedFailed = nullptr;
    std::exchange(onRewardedSuccessful, nullptr)();
}

void AdManager::AbandonRewardedRequest() {
    // Cleared first, so a late reward event is ignored and a request placed by the failure
    // callback is not wiped.
    onRewardedSuccessful = nullptr;
    if (onRewardedFailed) std::exchange(onRewardedFailed, nullptr)();
}

void AdManager::ReportAdEvent(AdType type, AdCompletionStatus status) const {
    AnalyticsManager::SendAdWatchEvent(lastPlacementShown, type, status);
}

void AdManager::ReportRewardedAdWatched(std::string_view placementType) const {
    AnalyticsManager::SendAnalyticsEvent("rewardedAdWatched", {{"adCompletionStatus", "COMPLETED"},
                                                               {"adProvider", "Max"},
                                                               {"placementId", lastPlacementShown},
                                                               {"placementType", placementType}});
}
