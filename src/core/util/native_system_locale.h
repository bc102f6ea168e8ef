#pragma once

#include "engine/base/log.h"
#include "platform/device.h"

namespace NativeSystemLocale {

// The country code of the device's locale, or the empty text.
inline std::string GetLocale() {
    std::string country = Device::Country();
    if (country.empty()) Log::Warning("[GetSystemLanguage] Returned null or empty location value");
    return country;
}

}  // namespace NativeSystemLocale
