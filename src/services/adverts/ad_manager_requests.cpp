/*
 * Decides whether an advert may be shown, picks which one, and keeps the limits on interstitials.
 * ShowInterstitial passes through the gates, then plays, restarts the cooldown and counts;
 * ShowRewarded skips the gates and falls back on an interstitial. The cooldown lives in memory,
 * while the daily count and the start of its window are saved so that the limit outlasts a
 * restart.
 */
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/util/native_system_locale.h"
#include "engine/base/log.h"
#include "platform/adverts/mediation.h"
#include "services/adverts/ad_manager.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_settings_manager.h"

namespace {

constexpr std::string_view shownTodayKey = "InterstitialsShownToday";

}  // namespace

void AdManager::ShowInterstitial(std::string_view placementId) {
    AdManager& self = *Instance();
    // Super-ad mode gives an empty reason, so no gate is even evaluated.
    if (const std::string_view reason = IgnoreAdStops() ? "" : self.ReasonToSkipInterstitial(); !reason.empty()) {
        Log::Info("Skipping Showing Interstitials due to {}", reason);
        return;
    }
    // Dropping any rewarded request makes this advert report as a plain interstitial and keeps its
    // closing from paying a reward.
    self.onRewardedSuccessful = nullptr;
    self.onRewardedFailed = nullptr;
    self.lastPlacementShown = placementId;
    // Leaving here touches neither cooldown nor count, so a later call can still show an advert.
    if (!self.interstitialAdAvailable) return;

    self.PlayInterstitial();
    self.RestartCooldown();
    self.CountInterstitial();
}

void AdManager::ShowRewarded(std::string_view placementId, Action onSuccessful, Action onFailed) {
    AdManager& self = *Instance();
    // One request is held at a time: a new one replaces the callbacks and placement of the last.
    self.onRewardedSuccessful = std::move(onSuccessful);
    self.onRewardedFailed = std::move(onFailed);
    self.lastPlacementShown = placementId;

    if (std::exchange(self.rewardedAdAvailable, false)) {
        Mediation::Instance().ShowRewarded(Settings::Current().keys.rewardedUnit, self.lastPlacementShown);
        return;
    }
    Log::Info("[AdManager] No rewarded advert is available, trying an interstitial instead");
    if (self.interstitialAdAvailable) self.PlayInterstitial();
}

void AdManager::LoadInterstitial() {
    // Lowered before the call, so that a loaded event raised during it would not be overwritten.
    interstitialAdAvailable = false;
    Mediation::Instance().LoadInterstitial(Settings::Current().keys.interstitialUnit);
}

void AdManager::LoadRewardedAd() {
    rewardedAdAvailable = false;
    Mediation::Instance().LoadRewarded(Settings::Current().keys.rewardedUnit);
}

int AdManager::InterstitialsShownToday() { return ExtendedPlayerPrefs::GetInt(shownTodayKey); }

bool AdManager::CheckIsWithinExclusionList() {
    const std::string country = NativeSystemLocale::GetLocale();
    Log::Info("Our CountryCode is {} we are checking", country);
    return RemoteSettingsManager::ListHolds(RemoteSettingsManager::GetString("InterstitialExclusionList"), country);
}

std::string_view AdManager::ReasonToSkipInterstitial() const {
    using Remote = RemoteSettingsManager;
    if (!CanShowInterstitials()) return "CanShowInterstitials being False";
    if (!Remote::GetBool("InterstitialAdsOn")) return "being turned off by remote settings";
    if (!ABTestingManager::InterstitialOn()) return "being turned off via ABTesting";
    // With an unlock level of 5, index 4 is refused and index 5 passes.
    if (MasterManager::LevelManager().CurrentCampaignLevelIndex() < Remote::GetInt("InterstitialAdsLevelUnlock")) {
        return "campaign not high enough";
    }
    if (Remote::GetBool("InterstitialDisableOnPurchase") && Global::HasPurchasedAnything()) {
        return "user purchasing something";
    }
    if (CheckIsWithinExclusionList()) return "being in an exclusion zone";
    if (nextInterstitial > Time::LocalNow()) return "a cooldown";
    // The saved count matters only inside its window, so an old total does not block a new day.
    // With a limit of 3, counts of 0 to 2 pass and 3 stops.
    if (DailyWindowIsRunning() && InterstitialsShownToday() >= Remote::GetInt("InterstitialAdsPerDay")) {
        return "showing the days amount of them";
    }
    return "";
}

// A rolling day, not a calendar one: a window opened at 18:00 on Monday is over at 18:00 on
// Tuesday.
bool AdManager::DailyWindowIsRunning() const { return firstInterstitialToday > Time::LocalNow().AddDays(-1); }

void AdManager::CountInterstitial() {
    // Inside the window the count goes up; otherwise this advert opens a new window as number 1.
    if (DailyWindowIsRunning()) {
        ExtendedPlayerPrefs::SetInt(shownTodayKey, SaturatingAdd(InterstitialsShownToday(), 1));
        return;
    }
    firstInterstitialToday = Time::LocalNow();
    ExtendedPlayerPrefs::SetString("FirstInterstitialToday", firstInterstitialToday.ToText());
    ExtendedPlayerPrefs::SetInt(shownTodayKey, 1);
}

void AdManager::RestartCooldown() {
    // The length is read at each restart, so a changed remote value applies from the next one.
    nextInterstitial = Time::LocalNow().AddSeconds(static_cast<double>(RemoteSettingsManager::GetFloat("adsTimer")));
}

void AdManager::PlayInterstitial() {
    interstitialAdAvailable = false;
    Mediation::Instance().ShowInterstitial(Settings::Current().keys.interstitialUnit);
}
