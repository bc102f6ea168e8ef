#include "economy/store/screens/sale_state.h"

#include "platform/remote_config.h"
#include "services/remote/remote_settings_manager.h"

namespace {

constexpr int defaultPercentage = 50;

template <class ReadSwitch, class ReadNumber>
SaleState Read(const std::string& prefix, const std::string& tagPrefix, ReadSwitch isOn, ReadNumber number) {
    return {.IsBannerSaleOn = isOn(prefix + "BannerIsOn"),
            .IsTagSaleOn = isOn(tagPrefix + "TagIsOn"),
            .IsStarSaleOn = isOn(prefix + "StarIsOn"),
            .OnSaleLocID = static_cast<LocIDs>(number(prefix + "BannerLocID", 0)),
            .OnTagSalePercentage = number(tagPrefix + "TagPercentage", defaultPercentage),
            .OnStarSaleLocID = static_cast<LocIDs>(number(prefix + "StarLocID", 0)),
            .OnStarSaleValue = number(prefix + "StarValue", 0)};
}

}  // namespace

SaleState SaleState::OfOffer(const std::string& prefix, const std::string& tagPrefix) {
    return Read(prefix, tagPrefix.empty() ? prefix : tagPrefix, RemoteSettingsManager::GetBool, RemoteSettingsManager::GetInt);
}

SaleState SaleState::OfTile(const std::string& prefix, int index) {
    return Read(prefix, prefix, [index](std::string_view key) { return RemoteSettingsManager::GetCompositeBool(key, index); },
                [index](std::string_view key, int) { return RemoteSettingsManager::GetCompositeInt(key, index); });
}

SaleState SaleState::FromService(const std::string& prefix) {
    return Read(prefix, prefix, [](std::string_view key) { return RemoteConfig::GetBool(key, false); }, RemoteConfig::GetInt);
}
