/*
 * Brings the analytics services up in a fixed order and decides what may be sent to them.
 * Initialise reads the milestones at once, then starts a routine that finds the advertising id and
 * locale, launches the services and marks the manager initialised at the end. Design events sent
 * before that mark are dropped, while requests for the user id and third analytics events wait in
 * shared state until their service is ready. Third analytics is opened by a routine of its own,
 * which the main one does not wait for.
 */
#include "services/analytics/analytics_manager.h"

#include "core/save/extended_player_prefs.h"
#include "core/util/native_system_locale.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/event_analytics.h"
#include "platform/analytics/reporting.h"
#include "platform/journal.h"
#include "services/adverts/ad_integration.h"
#include "services/analytics/third_analytics_queue.h"
#include "services/remote/remote_settings_manager.h"

namespace {

// What a phone answers when its owner has opted out of tracking.
constexpr std::string_view withheldAdvertisingID = "00000000-0000-0000-0000-000000000000";

// Reached from static methods that can run before the start is over, so both members hold work
// that came too early.
struct AnalyticsState {
    std::vector<Action> pendingAnalyticsUserIDRequests;
    ThirdAnalyticsQueue third{Journal::Current()};
};

AnalyticsState& State() { return World::Get<AnalyticsState>(); }

}  // namespace

void AnalyticsManager::Initialise() {
    // The handle covers the frames in which the routine is still running and HasInitialised is not
    // yet true; without it a second call would start the services twice.
    if (HasInitialised() || starting) return;
    // Not in the routine, where a broken file would only be logged and the loader would wait for ever.
    LoadMilestones();
    starting = StartRoutine(InitialiseRoutine());
}

// The order matters: StartEventAnalytics passes on the advertising id, UserId is read only after
// that service has started, and the locale must be set before SetInitialised lets
// CanSendAnalyticsEvent compare it.
Routine AnalyticsManager::InitialiseRoutine() {
    co_await SetupAdvertisingID();
    SetupLocale();
    if (SocialAppEvents::IsInitialised()) {
        SocialAppEvents::ActivateApp();
    } else {
        SocialAppEvents::Initialise(SocialAppEvents::ActivateApp);
    }
    DesignAnalytics::Initialise();
    StartEventAnalytics();
    LaunchPurchaseTracking(EventAnalytics::UserId());
    SetupPlayTime();
    StartRoutine(ThirdAnalyticsInit());
    SetInitialised();
}

Routine AnalyticsManager::SetupAdvertisingID() {
    Log::Info("[AnalyticsManager] Getting advertising ID");
    const std::string id = Settings::Current().device.advertisingId;
    Log::Info("[AnalyticsManager] got android advertising ID {}", id);
    // A missing id stops nothing: advertisingID stays unset and the start goes on without one.
    if (id.empty()) {
        Log::Error("[AnalyticsManager] Failed to start DDNA: Failed to get Advertising ID.");
    } else {
        advertisingID = id;
    }
    Log::Info("Recieved Advertising ID: {}", id);
    co_await NextFrame();
    Log::Info("[AnalyticsManager] completed advertising ID fetch");
}

// The country is taken from the device once, so that travelling does not move a player in or out of the reports.
void AnalyticsManager::SetupLocale() {
    locale = ExtendedPlayerPrefs::GetString("Locale", "");
    if (locale.empty()) {
        locale = NativeSystemLocale::GetLocale();
        ExtendedPlayerPrefs::SetString("Locale", locale);
    }
    Log::Info("[AnalyticsManager] Initialised locale to {}", locale);
}

void AnalyticsManager::LoadMilestones() {
    milestones.clear();
    for (const Data& entry : Data::Load("services/milestones.json").Items()) {
        entry.AllowOnly({"level", "token"});
        // emplace leaves an existing entry alone and answers false, so if level 5 is listed twice
        // the second entry fails instead of silently losing its token. A missing token is stored
        // as empty text.
        if (!milestones.emplace(entry["level"].As<int>(), entry.Get<std::string>("token", "")).second) {
            entry.Fail("this level is listed twice");
        }
    }
}

void AnalyticsManager::StartEventAnalytics() {
    // A withheld id is passed on as no id at all, just as when the device gave none.
    EventAnalytics::Start(EventAnalytics::Environment::Live,
                          advertisingID == withheldAdvertisingID ? std::nullopt : advertisingID);
    // The list is emptied before the first request runs, so a request that adds another cannot
    // disturb the loop.
    for (const Action& request : std::exchange(State().pendingAnalyticsUserIDRequests, {})) request();
}

void AnalyticsManager::SetupPlayTime() {
    const std::string stored = ExtendedPlayerPrefs::GetString("firstPlayDateTime", "");
    if (stored.empty()) {
        firstPlayTime = Time::LocalNow();
        ExtendedPlayerPrefs::SetString("firstPlayDateTime", firstPlayTime.ToText());
    } else {
        firstPlayTime = DateTime::Parse(stored).value_or(DateTime::Earliest());
    }
}

// Wall-clock time, so the hours in which the game was closed count too.
TimeSpan AnalyticsManager::GetPlayTime() const { return Time::LocalNow() - firstPlayTime; }

Routine AnalyticsManager::ThirdAnalyticsInit() {
    State().third.StartFirstCheck();
    // The answer may come on the service's own thread, so the routine looks at the flag once a
    // frame and opens the queue from here.
    do {
        co_await EndOfFrame();
    } while (!State().third.FirstCheckAnswered());
    State().third.Open();
}

void AnalyticsManager::OnAppPause(bool paused) {
    if (!paused && HasInitialised()) StartRoutine(AdIntegration::Instance().Init());
}

void AnalyticsManager::LaunchPurchaseTracking(const std::string& userID) {
    const std::string& accessKey = Settings::Current().keys.purchaseTracking;
    if (accessKey.empty()) {
        Log::Warning("Qonversion application access key not set");
        return;
    }
    PurchaseTracking::Launch(accessKey, /*observerMode=*/false);
    if (!userID.empty()) PurchaseTracking::SetUserId(userID);
    Log::Info("Launching Qonversion with userID: {}", userID);
}

void AnalyticsManager::FetchAnalyticsUserID(Action request) {
    if (!request) return;
    if (EventAnalytics::HasStarted()) {
        request();
    } else {
        State().pendingAnalyticsUserIDRequests.push_back(std::move(request));
    }
}

bool AnalyticsManager::CanSendAnalytics() { return Initialised(); }

bool AnalyticsManager::CanSendAnalyticsEvent() {
    // Has to come first: until the start is over the locale may not be set.
    if (!CanSendAnalytics()) return false;
    const std::string countries = RemoteSettingsManager::GetString("SendDeltaInclusionList");
    const std::string& country = Instance()->locale;
    // An empty list admits nobody, and neither does an unknown country.
    if (countries.empty() || country.empty()) return false;

    Log::Info("[AnalyticsManager] Checking country code {} against inclusion list {}", country, countries);
    const bool included = RemoteSettingsManager::ListHolds(countries, country);
    Log::Info("[AnalyticsManager] Comparison returns {}", BoolText(included));
    return included;
}

void AnalyticsManager::SendDesignEvent(std::string_view id, std::optional<float> value) {
    if (CanSendAnalytics()) DesignAnalytics::Send(id, value);
}

void AnalyticsManager::LogSocialAppEvent(std::string_view id, std::optional<float> value,
                                         const Parameters& parameters) {
    SocialAppEvents::LogEvent(id, value, parameters);
}

void AnalyticsManager::SendAttributionEvent(std::string_view token) {
    SendAttributionEvent(AttributionEvent{std::string(token)});
}

void AnalyticsManager::SendAttributionEvent(const AttributionEvent& event) {
    if (Attribution::IsEnabled()) Attribution::TrackEvent(event);
}

bool AnalyticsManager::ThirdAnalyticsInitialised() { return State().third.IsOpen(); }

void AnalyticsManager::SendThirdAnalyticsEvent(const std::string& eventString) { State().third.Send(eventString); }

void AnalyticsManager::CheckPendingThirdAnalyticsEvents() { State().third.SendOldestPending(); }
