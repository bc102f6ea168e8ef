#include "devtools/ad_integration_example.h"

#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "services/adverts/ad_integration.h"

void AdIntegrationExample::OnFirstFrame() { StartRoutine(AdIntegration::Instance().Init()); }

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

void AdIntegrationExample::RefreshCpm(std::string_view countryCode) {
    AdIntegration::Instance().GetCPM(countryCode);
    RefreshValuesSoon();
}

void AdIntegrationExample::RefreshValuesSoon() {
    After(1.0f, [this] { ShowValues(); });
}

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
