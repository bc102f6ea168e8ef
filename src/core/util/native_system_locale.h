#pragma once

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/device.h"

namespace NativeSystemLocale {

// A device without a country says so once a run, however often the adverts and the analytics ask.
struct MissingCountryTold {
    bool told = false;
};

// The country code of the device's locale, or the empty text. It is asked anew each time.
inline std::string GetLocale() {
    std::string country = Device::Country();
    if (country.empty() && !std::exchange(World::Get<MissingCountryTold>().told, true))
        Log::Warning("[GetSystemLanguage] Returned null or empty location value");
    return country;
}

}  // namespace NativeSystemLocale
