/*
 * Builds a developer screen of advert counters, rates and revenue, and keeps its labels up to
 * date. Create lays out the rows and binds each value label to a field of the component. Every
 * button leads to RefreshValuesSoon, as does enabling the screen, and a second later ShowValues
 * copies the integration's current numbers into the labels.
 */
#include "devtools/ad_integration_example.h"

#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "services/adverts/ad_integration.h"
#include "ui/kit/kit.h"

AdIntegrationExample& AdIntegrationExample::Create(Node& parent) {
    using namespace kit;
    const BuildScope scope;
    auto& screen = AddLayer(parent, "AdIntegrationExample", order::effects).Add<AdIntegrationExample>();
    // Bind ties the value label to the given field, which the refresh code later writes through.
    // The label reads "-" until then.
    const auto figure = [](const char* name, Ref<Label>& value) {
        return Row({Body(name).AlignLeft().Grow(), Body("-").Width(200).Bind(value)});
    };
    // Takes a member function pointer, so one helper serves all five buttons. The inner capture
    // refers to the component itself and not to a local of Create, so it stays usable after Create
    // returns.
    const auto button = [&screen](const char* name, void (AdIntegrationExample::*action)()) {
        return kit::Button(name, name, sky, [&screen, action] { (screen.*action)(); }).Grow();
    };
    Lay(screen,
        {Shade(), Dialog("Advert revenue", {
                                               figure("Banners", screen.bannerCount),
                                               figure("Interstitials", screen.intersitialCount),
                                               figure("Rewarded", screen.rewardCount),
                                               figure("Banner CPM", screen.bannerCPM),
                                               figure("Interstitial CPM", screen.intersitialCPM),
                                               figure("Rewarded CPM", screen.rewardCPM),
                                               figure("Revenue", screen.revenueTotal),
                                               figure("Conversion value", screen.conversionValue),
                                               Row({button("Banner", &AdIntegrationExample::ShowBanner),
                                                    button("Interstitial", &AdIntegrationExample::ShowInterstitial),
                                                    button("Reward", &AdIntegrationExample::ShowReward)}),
                                               Row({button("US", &AdIntegrationExample::RefeshCpmUs),
                                                    button("AU", &AdIntegrationExample::RefreshCpmAU)}),
                                           })});
    return screen;
}

void AdIntegrationExample::OnFirstFrame() { StartRoutine(AdIntegration::Instance().Init()); }

// Updates its own counter at once; the other figures follow with the delayed refresh.
void AdIntegrationExample::ShowBanner() {
    bannerCount->SetNumber(AdIntegration::GetBannerSeenCount());
    RefreshValuesSoon();
}

void AdIntegrationExample::ShowInterstitial() {
    intersitialCount->SetNumber(AdIntegration::GetInterstitialSeenCount());
    RefreshValuesSoon();
}

void AdIntegrationExample::ShowReward() {
    rewardCount->SetNumber(AdIntegration::GetRewardSeenCount());
    RefreshValuesSoon();
}

// Uses no result from GetCPM here. The rates are read from the integration's fields when
// ShowValues runs.
void AdIntegrationExample::RefreshCpm(std::string_view countryCode) {
    AdIntegration::Instance().GetCPM(countryCode);
    RefreshValuesSoon();
}

// A value that changes after this one-second wait stays off the screen until another button is
// pressed or the screen is enabled again.
void AdIntegrationExample::RefreshValuesSoon() {
    After(1.0f, [this] { ShowValues(); });
}

// Writes through all eight labels without a check, so each must have been bound by Create first.
void AdIntegrationExample::ShowValues() const {
    const AdIntegration& integration = AdIntegration::Instance();
    revenueTotal->SetText(FloatText(integration.GetRevenue()));
    conversionValue->SetNumber(AdIntegration::GetConversionValue());
    rewardCount->SetNumber(AdIntegration::GetRewardSeenCount());
    intersitialCount->SetNumber(AdIntegration::GetInterstitialSeenCount());
    bannerCount->SetNumber(AdIntegration::GetBannerSeenCount());
    bannerCPM->SetText(FloatText(integration.bannerCPM));
    intersitialCPM->SetText(FloatText(integration.interstitialCpm));
    rewardCPM->SetText(FloatText(integration.rewardCpm));
}
