#include "economy/store/screens/sale_state.h"

#include "engine/base/lists.h"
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
    return Read(prefix, tagPrefix.empty() ? prefix : tagPrefix, RemoteSettingsManager::GetBool,
                RemoteSettingsManager::GetInt);
}

SaleState SaleState::OfTile(const std::string& prefix, int index) {
    // A list may well be shorter than its shelf.
    const auto element = [index](std::string_view key, int /*fallback*/ = 0) {
        const auto list = RemoteSettingsManager::GetCompositeValues(key);
        return list && HasIndex(*list, index) ? list->at(index) : 0;
    };
    return Read(
        prefix, prefix, [&element](std::string_view key) { return element(key) != 0; }, element);
}

SaleState SaleState::FromService(const std::string& prefix) {
    return Read(
        prefix, prefix, [](std::string_view key) { return RemoteConfig::GetBool(key, false); }, RemoteConfig::GetInt);
}
