#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace Tolvane::Ads {

// What the advert data server says of an app.
struct ResponseData {
    struct Cpm {
        std::string adType;
        std::string country;
        float cpm = 0.0f;
    };
    struct CurrencyRate {
        std::string countryCode;
        float amount = 0.0f;
    };

    static ResponseData Parse(std::string_view json);  // Throws DataError.

    std::vector<float> hex;
    std::vector<Cpm> cpm;
    std::vector<CurrencyRate> currency;
};

// What the mediation service knows of the player's consent.
struct MediationConfiguration {
    bool trackingEnabled = true;
};

// Ties adverts to attribution: it starts the attribution service, hands the device's attribution id to whoever needs it
// and answers the question of tracking consent. It also holds an estimate of a player's advert revenue, which this game
// leaves switched off.
class AdIntegration {
public:
    // Sets of flags: which advert events the revenue estimate listens to.
    enum class BannerEventCallbacks { NONE = 0, CLICKED = 1, COLLAPSED = 2, EXPANDED = 4, LOADED = 8 };
    enum class InterstitialEventCallbacks { NONE = 0, LOADED = 1, HIDDEN = 2, CLICKED = 4, DISPLAYED = 8 };
    enum class RewardEventCallbacks {
        NONE = 0,
        LOADED = 1,
        HIDDEN = 2,
        CLICKED = 4,
        DISPLAYED = 8,
        RECEIVED_REWARD = 16
    };

    static AdIntegration& Instance();

    // Does its work once in a run.
    Routine Init(BannerEventCallbacks banner = BannerEventCallbacks::LOADED,
                 InterstitialEventCallbacks interstitial = InterstitialEventCallbacks::DISPLAYED,
                 RewardEventCallbacks reward = RewardEventCallbacks::RECEIVED_REWARD);

    // This platform asks for no consent, so the answer is yes, at once.
    bool OnTrackingAuthorisationComplete(const std::function<void(bool)>& onCompleteAction);
    static int CheckATTStatus();
    static void SetMediationTracking(bool enabled);
    static void SetMediationTracking(MediationConfiguration mediation) {
        SetMediationTracking(mediation.trackingEnabled);
    }

    void StartAttribution();
    static std::optional<std::string> GetAttributionId();

    // "1.2.3" is 1002003. Throws std::invalid_argument for anything but one to three numbers.
    static int GetVersion(std::string_view version);

    Event<bool> onTrackingAuthorisationComplete;
    Event<const std::string&> onAttributionIdReceived;  // Once in a run.

    // The revenue estimate. While it is off nothing is counted, so the calls that would count are empty.

    static bool IsTimespanValid() { return false; }
    Routine GetServerData();
    void GetCPM(std::string_view /*countryCode*/) {}
    void SetupBannerCallbacks(BannerEventCallbacks) {}
    void SetupInterstitialCallbacks(InterstitialEventCallbacks) {}
    void SetupRewardCallbacks(RewardEventCallbacks) {}
    void SeenBannerAd() {}
    void SeenInterstitialAd() {}
    void SeenRewardAd() {}
    void IapPurchased(float /*value*/, std::string_view /*isoCurrencyCode*/ = {}) {}

    static int GetBannerSeenCount();
    static int GetInterstitialSeenCount();
    static int GetRewardSeenCount();
    static int GetIapCount();
    float GetRevenue() const;
    static int GetConversionValue() { return 0; }

    // Revenue for a thousand adverts.
    float bannerCPM = 1.0f;
    float interstitialCpm = 22.0f;
    float rewardCpm = 30.0f;

private:
    void OnSessionEnded(std::string_view outcome, const std::string& attributionId);
    bool UseData(const std::string& json);

    bool initStarted = false;
    std::optional<ResponseData> data;
};

}  // namespace Tolvane::Ads

using Tolvane::Ads::AdIntegration;
