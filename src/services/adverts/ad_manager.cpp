/*
 * Brings the adverts up in stages and holds the player's saved advert choices. Mediation handlers
 * are attached on creation, then Initialise sets the tracking authorisation going; its result
 * starts mediation, and mediation's own signal starts the first loads. The user id follows
 * separately, from a routine that waits for analytics. The no-adverts flag and the two seen-once
 * prompts are integers in the saved preferences, where 1 means yes, while super-ad mode is kept in
 * the World.
 */
#include "services/adverts/ad_manager.h"

#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/offerwall/offerwall_manager.h"
#include "economy/rating/rate_me.h"
#include "economy/store/screens/ui_store_screen.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/adverts/mediation.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/event_analytics.h"
#include "platform/app_info.h"
#include "platform/install_id.h"
#include "services/adverts/ad_integration.h"
#include "services/analytics/analytics_manager.h"
#include "ui/localisation/loc_ids.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view noAdsKey = "NoAds";
constexpr std::string_view seenRateMeKey = "Has_Seen_Rate_Me";
constexpr std::string_view seenAdWarningKey = "Has_Seen_Ad_Warning";

struct SuperAdMode {
    bool on = false;
};

}  // namespace

void AdManager::OnCreate() {
    const auto stored = DateTime::Parse(ExtendedPlayerPrefs::GetString("FirstInterstitialToday"));
    // A missing or unreadable date becomes one day ago, which DailyWindowIsRunning treats as over,
    // so the next interstitial counted opens a new window.
    firstInterstitialToday = stored.value_or(Time::LocalNow().AddDays(-1));
    SubscribeToInterstitials();
    SubscribeToRewardedAds();
}

void AdManager::Initialise() {
    SetInstance();
    if (HasInitialised()) return;
    // The cooldown also runs from start-up, so an interstitial that has to pass the gates waits
    // adsTimer seconds first.
    RestartCooldown();

    rateMe = GetNode().Get<RateMe>();
    if (rateMe) {
        rateMe->InitRateMe();
    } else {
        Log::Error("You need to add a RateMe component to the same object as AdManager");
    }

    AdIntegration& integration = AdIntegration::Instance();
    // Both callbacks are registered before Init runs, so neither result can arrive unheard.
    integration.OnTrackingAuthorisationComplete([this](bool enabled) { OnTrackingAuthorised(enabled); });
    integration.onAttributionIdReceived.Subscribe(this, InitOfferwall);
    StartRoutine(integration.Init());
}

void AdManager::InitOfferwall(const std::string& attributionId) {
    OfferwallManager::InitializeOfferwall(Settings::Current().keys.offerwall, "", attributionId);
}

// The result is only logged: mediation starts whether or not tracking was allowed.
void AdManager::OnTrackingAuthorised(bool enabled) {
    Log::Info("Tracking Authorisation complete with result: {}", BoolText(enabled));
    Mediation& mediation = Mediation::Instance();
    // Subscribed ahead of Initialise so that the signal which starts the first loads is not
    // missed.
    mediation.initialised.Subscribe(this, [this] { OnMediationInitialised(); });
    // The manager counts as initialised before any advert has loaded, so callers still have to
    // check availability.
    SetInitialised();
    mediation.SetVerboseLogging(true);
    mediation.Initialise(Settings::Current().keys.mediation);
    StartRoutine(InitMediationUserID());
}

void AdManager::OnMediationInitialised() {
    Log::Info("[AdManager] The mediation service is initialised");
    LoadInterstitial();
    LoadRewardedAd();
    Mediation::Instance().CreateBanner(Settings::Current().keys.bannerUnit, Colors::black);
}

// One id made of both analytics services' own, so that advert revenue can be matched with either.
Routine AdManager::InitMediationUserID() {
    Log::Info("[AdManager] Waiting for the third analytics service before setting the user id");
    // Waits at least one frame even if the service is already up, and no user id is set until it
    // is.
    do {
        co_await NextFrame();
    } while (!AnalyticsManager::ThirdAnalyticsInitialised());
    Log::Info("[AdManager] Setting up the user id");

    AnalyticsManager::FetchAnalyticsUserID([appInstanceId = InstallId("third")] {
        const std::string& userId = EventAnalytics::UserId();
        if (!appInstanceId.empty()) Attribution::AddSessionParameter("FirebaseID", appInstanceId);
        // With "abc" and "42" the id is "abc__42"; without an app instance id it is
        // "nofirebaseid__42", so the analytics user id keeps its place after the double
        // underscore.
        SetMediationUserID((appInstanceId.empty() ? "nofirebaseid" : appInstanceId) + "__" + userId);
        Attribution::AddSessionParameter("DDNAID", userId);
    });
}

void AdManager::SetMediationUserID(const std::string& id) {
    if (id.empty()) {
        Log::Error("[AdManager] The user id that was returned is empty");
        return;
    }
    Log::Info("[AdManager] The mediation user id is {}", id);
    Mediation::Instance().SetUserId(id);
}

bool AdManager::NoAds() { return ExtendedPlayerPrefs::GetInt(noAdsKey) == 1; }

// Despite its name this stores the flag and returns nothing; from then on CanShowInterstitials and
// CanShowBannerAds are false, while rewarded adverts stay allowed.
void AdManager::GetNoAds() { ExtendedPlayerPrefs::SetInt(noAdsKey, 1); }

bool AdManager::HasSeenRateMe() { return ExtendedPlayerPrefs::GetInt(seenRateMeKey) == 1; }

void AdManager::ShowRateMe() {
    if (HasSeenRateMe()) return;
    if (const Ref<RateMe> prompt = Instance()->rateMe) prompt->ShowRateMe();
    // Stored once the prompt has been asked for, whatever the player answers, so later calls
    // return at the top.
    ExtendedPlayerPrefs::SetInt(seenRateMeKey, 1);
}

void AdManager::OpenStorePage() {
    if (const Ref<RateMe> prompt = Instance()->rateMe) prompt->OpenAppStore();
}

bool AdManager::HasSeenAdWarning() { return ExtendedPlayerPrefs::GetInt(seenAdWarningKey) == 1; }

void AdManager::ShowAdWarning() {
    if (HasSeenAdWarning()) return;
    const Action buyStarterPack = [] {
        PopupManager::CloseActivePopup();
        MasterManager::UIManager().storeScreen->BuyFPP();
    };
    // Button texts and callbacks pair up by position: No closes the popup, Ok closes it and starts
    // the purchase.
    PopupManager::ShowOrEnqueuePopup({
        .popupID = PopupIDs::AdWarning,
        .titleLocID = LocIDs::Enjoying_The_Game,
        .bodyLocID = LocIDs::Popup_AdsEOR,
        .subStrings = {std::string(AppInfo::name)},
        .buttonTexts = {LocIDs::Confirm_No, LocIDs::Confirm_Ok},
        .buttonCallbacks = {PopupManager::CloseActivePopup, buyStarterPack},
    });
    // The popup may only be queued at this point; setting the flag at once keeps a second call
    // from queueing another.
    ExtendedPlayerPrefs::SetInt(seenAdWarningKey, 1);
}

bool AdManager::IgnoreAdStops() { return World::Get<SuperAdMode>().on; }

void AdManager::SetIgnoreAdStops(bool ignore) { World::Get<SuperAdMode>().on = ignore; }

void AdManager::ToggleBanner(bool toggle) {
    if (!IgnoreAdStops()) return;
    Log::Info("Banner toggled {}", BoolText(toggle));
    Mediation::Instance().SetBannerShown(toggle);
    AnalyticsManager::SendAdWatchEvent("default", AdType::BANNER,
                                       toggle ? AdCompletionStatus::STARTED : AdCompletionStatus::ENDED);
    Instance()->bannerAdShowing = toggle;
}

void AdManager::ShowAdDebugger() { Mediation::Instance().ShowDebugger(); }

// Skips the gates and the daily count, though closing the interstitial still restarts the
// cooldown. The rewarded branch spends the loaded advert by clearing its flag, and leaves the
// callbacks of the last request as they were.
void AdManager::DebugAdSwitch(AdSource source) {
    if (source == AdSource::Interstitial) {
        Instance()->PlayInterstitial();
    } else if (source == AdSource::Rewarded && std::exchange(Instance()->rewardedAdAvailable, false)) {
        Mediation::Instance().ShowRewarded(Settings::Current().keys.rewardedUnit);
    }
}
