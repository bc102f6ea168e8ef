/*
 * Screens an address, journals it, and hands it to SDL only when the game has a window.
 */
#include "platform/phone/links.h"

#include <SDL.h>
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/journal.h"

namespace {

bool IsSafeToOpen(const std::string& url) {
    const std::string lower = ToLowerAscii(url);
    const bool knownScheme = std::ranges::any_of(std::array{"http://", "https://", "market://"},
                                                 [&lower](const char* scheme) { return lower.starts_with(scheme); });
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

// SDL returns null before its video is initialised, which counts as no window.
bool HasWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

}  // namespace

void Links::Open(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Log::Warning("Not opening \"{}\": it is no web or store link", url);
        return;
    }
    Journal::Record("links", "open", {{"url", url}});
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}
