#pragma once

#include "engine/scene/component.h"

class Label;

// A developer's view of the estimate of advert revenue: its counters, its rates and its sum.
class AdIntegrationExample final : public Component {
public:
    static AdIntegrationExample& Create(Node& parent);  // On a canvas of its own.

    Ref<Label> bannerCount;
    Ref<Label> intersitialCount;
    Ref<Label> rewardCount;
    Ref<Label> bannerCPM;
    Ref<Label> intersitialCPM;
    Ref<Label> rewardCPM;
    Ref<Label> revenueTotal;
    Ref<Label> conversionValue;

    void ShowBanner();
    void ShowInterstitial();
    void ShowReward();
    void RefeshCpmUs() { RefreshCpm("US"); }
    void RefreshCpmAU() { RefreshCpm("AU"); }

private:
    void OnFirstFrame() override;
    void OnEnable() override { RefreshValuesSoon(); }

    void RefreshCpm(std::string_view countryCode);
    void RefreshValuesSoon();
    void ShowValues() const;
};
