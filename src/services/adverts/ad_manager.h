#pragma once

#include <string>

#include "core/manager.h"
#include "engine/base/date_time.h"
#include "services/adverts/ad_types.h"

class RateMe;

// Keeps one interstitial and one rewarded advert loaded, decides when the player may be interrupted by the first, and
// pays for watching the second. Game time stands still while either covers the screen.
class AdManager final : public ManagerBase<AdManager> {
public:
    static constexpr int rateMeLevel = 16;

    // The developer menu's choice of advert.
    enum class AdSource { None, Rewarded, Interstitial };

    void Initialise() override;

    // Shows nothing unless every gate lets it through.
    static void ShowInterstitial(std::string_view placementId);
    // An interstitial stands in when no rewarded advert is loaded. onSuccessful runs once, a frame after the reward;
    // onFailed when the advert has ended without one.
    static void ShowRewarded(std::string_view placementId, Action onSuccessful, Action onFailed = {});
    bool IsAnyRewardedAdAvailable() const { return rewardedAdAvailable || interstitialAdAvailable; }
    static bool RewardedAdAvailable() { return Instance()->rewardedAdAvailable; }
    static bool InterstitialAdAvailable() { return Instance()->interstitialAdAvailable; }
    void LoadInterstitial();
    void LoadRewardedAd();

    static bool NoAds();
    static void GetNoAds();
    static bool CanShowInterstitials() { return !NoAds(); }
    static bool CanShowBannerAds() { return !NoAds(); }
    static bool CanShowRewardedAds() { return true; }
    static int InterstitialsShownToday();
    static bool CheckIsWithinExclusionList();

    // Prompts that a player sees once.
    static bool HasSeenRateMe();
    static void ShowRateMe();
    static bool HasSeenAdWarning();
    static void ShowAdWarning();
    static void OpenStorePage();

    // The offerwall has a manager of its own; these ask nothing of it.
    static bool OfferwallAvailable() { return false; }
    static void ShowOfferwall(std::string_view /*placementId*/ = {}) {}
    static void GetOfferwallCredits() {}

    // For developers. Super-ad mode skips every gate, and is the only one that shows banners.
    static bool IgnoreAdStops();
    static void SetIgnoreAdStops(bool ignore);
    static void ToggleBanner(bool toggle);
    static bool BannerAdShowing() { return Instance()->bannerAdShowing; }
    static void ShowAdDebugger();
    static void DebugAdSwitch(AdSource source);

private:
    void OnCreate() override;
    void OnTrackingAuthorised(bool enabled);
    void OnMediationInitialised();
    static void InitOfferwall(const std::string& attributionId);
    Routine InitMediationUserID();
    static void SetMediationUserID(const std::string& id);

    std::string_view ReasonToSkipInterstitial() const;  // Empty when there is none.
    bool DailyWindowIsRunning() const;
    void CountInterstitial();
    void RestartCooldown();
    void PlayInterstitial();

    void SubscribeToInterstitials();
    void SubscribeToRewardedAds();
    void OnInterstitialHiddenEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
    Routine DelayedSuccess();
    void AbandonRewardedRequest();
    void ReportAdEvent(AdType type, AdCompletionStatus status) const;
    void ReportRewardedAdWatched(std::string_view placementType) const;
    AdType TypeOfInterstitial() const { return onRewardedSuccessful ? AdType::REWARDED : AdType::INTERSTITIAL; }

    Ref<RateMe> rateMe;
    bool rewardedAdAvailable = false;
    bool interstitialAdAvailable = false;
    bool bannerAdShowing = false;

    std::string lastPlacementShown;
    Action onRewardedSuccessful;
    Action onRewardedFailed;
    RoutineHandle paying;

    DateTime nextInterstitial;
    DateTime firstInterstitialToday;  // The start of the day-long window in which interstitials are counted.
};
