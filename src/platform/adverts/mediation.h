#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/event.h"

class Node;
class SystemSheet;

// The advertising service. On the desktop every advert is a placeholder sheet, so adverts fill without a network.
// Events come in a later frame with the advert unit's id, and "hidden" always follows "displayed".
class Mediation {
public:
    struct Events {
        Event<const std::string&> loaded;
        Event<const std::string&, const std::string& /*error*/> loadFailed;
        Event<const std::string&> displayed;
        Event<const std::string&, const std::string& /*error*/> displayFailed;
        Event<const std::string&> clicked;
        Event<const std::string&> hidden;
    };

    static Mediation& Instance();

    void SetVerboseLogging(bool on) { verbose = on; }
    void Initialise(std::string_view sdkKey);
    void SetUserId(std::string_view id);

    void LoadInterstitial(const std::string& unit);
    void ShowInterstitial(const std::string& unit);
    void LoadRewarded(const std::string& unit);
    void ShowRewarded(const std::string& unit, const std::string& placement = "");

    void CreateBanner(const std::string& unit, Color background);
    void SetBannerShown(bool shown);

    void ShowDebugger() const;

    Event<> initialised;
    Events interstitial;
    Events rewarded;
    Event<const std::string&> rewardReceived;

private:
    void Load(Events& events, bool& loaded, const std::string& unit, bool noFill) const;
    // Takes the loaded advert, or reports why there is none to show.
    bool BeginShowing(Events& events, bool& loaded, const std::string& unit) const;

    bool verbose = false;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    Ref<SystemSheet> sheet;
    Color bannerBackground;
    Ref<Node> banner;
};
