/*
 * Runs attribution and a revenue estimate side by side. Init starts attribution first, then stops
 * unless IsTimespanValid allows the estimate, which takes its rates from a stored answer or from
 * the server. The attribution id reaches listeners through one event, raised from the stored id
 * or, when there is none, at the end of a session. Stored id and server answer live in device
 * preferences, so they carry over between runs.
 */
#include "services/adverts/ad_integration.h"

#include "core/util/native_system_locale.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/event_analytics.h"
#include "platform/analytics/reporting.h"
#include "platform/app_info.h"
#include "platform/preferences.h"
#include "platform/web/web_request.h"

namespace Tolvane::Ads {

namespace {

// Plain device preferences, beside the saved game.
constexpr const char* attributionIdKey = "AdjustAdid";
constexpr const char* cachedDataKey = "AdLibCachedData";

constexpr float dataTimeoutSeconds = 15.0f;

// A count that was never stored is 0.
int StoredCount(const char* key) { return Preferences::Instance().Int(key).value_or(0); }

// Straight to the service: this event has no default parameters, and comes from every country.
void ReportAttribution(const Attribution::Cost& cost) {
    // An unknown amount is sent as an empty value, so that it can't be mistaken for a cost of
    // zero.
    EventAnalytics::Record({"adjustAttribution",
                            {{"adjAttrCostAmount", cost.amount ? ParameterValue(*cost.amount) : ParameterValue()},
                             {"adjAttrCostCurrency", cost.currency},
                             {"adjAttrCostType", cost.type}}});
}

}  // namespace

// Missing fields in the cpm and currency lists become empty text or 0, so one incomplete entry
// doesn't lose the rest.
ResponseData ResponseData::Parse(std::string_view json) {
    const Data answer = Data::Parse(json, "advert data");
    ResponseData data;
    for (const Data& item : answer.Items("hex")) data.hex.push_back(item.As<float>());
    for (const Data& item : answer.Items("cpm")) {
        data.cpm.push_back(
            {item.Get<std::string>("ad_type", ""), item.Get<std::string>("country", ""), item.Get("cpm", 0.0f)});
    }
    for (const Data& item : answer.Items("currency")) {
        data.currency.push_back({item.Get<std::string>("country_code", ""), item.Get("amount", 0.0f)});
    }
    return data;
}

AdIntegration& AdIntegration::Instance() { return World::Get<AdIntegration>(); }

Routine AdIntegration::Init(BannerEventCallbacks banner, InterstitialEventCallbacks interstitial,
                            RewardEventCallbacks reward) {
    // The flag is set before any waiting, so a second call ends at once even while the first is
    // still waiting for the server.
    if (std::exchange(initStarted, true)) co_return;
    // Comes before the timespan check because attribution must run even when the estimate is off.
    StartAttribution();
    if (!IsTimespanValid()) co_return;

    // With a stored answer the server is not asked at all.
    if (const auto cached = Preferences::Instance().Text(cachedDataKey)) {
        UseData(*cached);
    } else {
        co_await GetServerData();
    }
    SetupBannerCallbacks(banner);
    SetupInterstitialCallbacks(interstitial);
    SetupRewardCallbacks(reward);
}

bool AdIntegration::OnTrackingAuthorisationComplete(const std::function<void(bool)>& onCompleteAction) {
    // Subscribers hear the answer before the caller's own action runs. The action may be empty.
    onTrackingAuthorisationComplete(true);
    if (onCompleteAction) onCompleteAction(true);
    return true;
}

int AdIntegration::CheckATTStatus() {
    constexpr int authorised = 3;
    return authorised;
}

void AdIntegration::SetMediationTracking(bool /*enabled*/) {
    Log::Info("[AdIntegration] Mediation tracking needs no setting on this platform");
}

void AdIntegration::StartAttribution() {
    Log::Info("[AdIntegration] Starting the attribution service");
    // Subscribed before the stored id is raised below; the other way round, purchase tracking
    // would miss it.
    onAttributionIdReceived.Subscribe([](const std::string& id) {
        if (!id.empty()) PurchaseTracking::SetAttributionId(id);
    });

    // From the second run on the id is usually known already, so listeners get it without waiting
    // for a session.
    const std::string stored = GetAttributionId().value_or("");
    if (!stored.empty()) onAttributionIdReceived(stored);

    Attribution::Start({
        .appToken = Settings::Current().keys.attribution,
        .production = true,
        .verboseLogging = true,
        .onSessionSucceeded = [this](const std::string& id) { OnSessionEnded("succeeded", id); },
        .onSessionFailed = [this](const std::string& id) { OnSessionEnded("failed", id); },
        .onAttributionChanged = ReportAttribution,
    });
    Log::Info("[AdIntegration] Attribution id {}, stored id {}", Attribution::Id(), stored);
}

std::optional<std::string> AdIntegration::GetAttributionId() { return Preferences::Instance().Text(attributionIdKey); }

void AdIntegration::OnSessionEnded(std::string_view outcome, const std::string& attributionId) {
    Log::Info("[AdIntegration] The attribution session {}", outcome);
    // A stored id was already announced by StartAttribution, so it is neither replaced nor raised
    // again. A failed session may supply the id just as a successful one does.
    if (!GetAttributionId().value_or("").empty()) return;
    // Saved before the event, so a listener that calls GetAttributionId finds it.
    Preferences::Instance().SetText(attributionIdKey, attributionId);
    onAttributionIdReceived(attributionId);
}

int AdIntegration::GetVersion(std::string_view version) {
    // Weights for the first, second and third number. Missing ones add nothing, so "1.2" is
    // 1002000. The second and third must stay below 1000, or they spill into the number before.
    constexpr std::array weights = {1e6, 1e3, 1.0};
    const std::vector<std::string> parts = Split(Trim(version), '.');
    if (parts.size() > weights.size()) {
        throw std::invalid_argument(
            fmt::format("Version string cannot be longer then 3 levels deep, given string: {}", version));
    }
    double number = 0.0;
    for (int i = 0; i < Count(parts); ++i) {
        const auto part = ParseInt(parts[i]);
        if (!part) throw std::invalid_argument(fmt::format("Not a version: {}", version));
        number += *part * weights[i];
    }
    return TruncToInt(number);
}

Routine AdIntegration::GetServerData() {
    const std::string path =
        fmt::format("/compiled/{}?platform=android&country={}", AppInfo::identifier, NativeSystemLocale::GetLocale());
    WebRequest request("servers.advertData", Settings::Current().servers.advertData, path, {}, dataTimeoutSeconds);
    Log::Info("{}", request.Url());
    while (!request.IsDone()) co_await NextFrame();

    // A failed request leaves the default rates in place and stores nothing, so a later run asks
    // again.
    if (request.Failed()) {
        Log::Info("Ad Integration conversion table web request error:\n{} - {}", request.Error(), request.Text());
        co_return;
    }
    Log::Info("{}", request.Text());
    // Only an answer that parsed is stored; otherwise a broken one would be read back in every
    // later run.
    if (!UseData(request.Text())) co_return;
    Log::Info("Response");
    Preferences::Instance().SetText(cachedDataKey, request.Text());
}

bool AdIntegration::UseData(const std::string& json) {
    try {
        // Parse throws before the assignment, so on an error the earlier data stays as it was.
        data = ResponseData::Parse(json);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    GetCPM(NativeSystemLocale::GetLocale());
    return true;
}

int AdIntegration::GetBannerSeenCount() { return StoredCount("AdBanner"); }
int AdIntegration::GetInterstitialSeenCount() { return StoredCount("AdInterstitial"); }
int AdIntegration::GetRewardSeenCount() { return StoredCount("AdReward"); }
int AdIntegration::GetIapCount() { return StoredCount("AdIAP"); }

float AdIntegration::GetRevenue() const {
    // Rates are for a thousand adverts. With the defaults, 100 interstitials, 200 banners and 50
    // rewarded adverts give 2200 + 200 + 1500 = 3900, or 3.9.
    const float perThousand = interstitialCpm * static_cast<float>(GetInterstitialSeenCount()) +
                              bannerCPM * static_cast<float>(GetBannerSeenCount()) +
                              rewardCpm * static_cast<float>(GetRewardSeenCount());
    // Each purchase adds 1 whatever its price, so two purchases turn 3.9 into 5.9.
    return perThousand / 1000 + static_cast<float>(GetIapCount());
}

}  // namespace Tolvane::Ads
