/*
 * Answers each question about the device from the settings first, and only then from the system's
 * locale variables, the screen or the display. Country and Language share SystemLocale, of which
 * Country keeps just the part after the underscore.
 */
#include "platform/device.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/input/screen.h"
#include "platform/settings.h"

namespace {

// With no display to ask, the picture is taken for a phone's.
constexpr float phoneDpi = 400.0f;

// The locale of the system's messages without its encoding and variant: "de_DE" of "de_DE.UTF-8@euro".
std::string SystemLocale() {
    // In POSIX order of precedence, with an empty variable taken as unset. The first one set
    // decides alone: LC_ALL=C gives an empty locale even if LANG is "de_DE.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return "";
}

}  // namespace

std::string Device::Country() {
    if (const auto& country = Settings::Current().device.country) return *country;
    const std::string locale = SystemLocale();
    const auto separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

std::string Device::Language() { return Settings::Current().device.language.value_or(SystemLocale()); }

Vec2i Device::ScreenSize() {
    const auto& device = Settings::Current().device;
    return {device.screenWidth.value_or(Screen::Width()), device.screenHeight.value_or(Screen::Height())};
}

float Device::Dpi() {
    if (const auto& dpi = Settings::Current().device.dpi) return *dpi;
    float dpi = 0.0f;
    // SDL can be asked only once its video part is running; before that, or if the query fails,
    // phoneDpi is the answer.
    const bool known = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0;
    return known ? dpi : phoneDpi;
}
