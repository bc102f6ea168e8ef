/*
 * Settles which id the game has in the store, and offers the player a popup whose first button
 * opens the store page with that id. The id is known at once, except on an iPhone that is set to
 * search for it: there a routine asks the store over the web and saves the answer. Until the state
 * is ready, the popup is refused.
 */
#include "economy/rating/rate_me.h"

#include "core/save/extended_player_prefs.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "platform/app_info.h"
#include "platform/phone/links.h"
#include "platform/settings.h"
#include "platform/web/web_request.h"
#include "ui/localisation/loc_ids.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr std::string_view appIDPlayerPrefsKey = "Rate_AppID";
constexpr float secondsBetweenLookups = 30.0f;

// Empty when the store does not list the game.
std::string ReadStoreId(const std::string& answer) {
    try {
        return std::to_string(Data::Parse(answer, "store lookup")["results"][0]["trackId"].As<std::int64_t>());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return "";
    }
}

}  // namespace

void RateMe::InitRateMe() {
    // Only the first call does anything, so two lookups can't run side by side.
    if (initState != InitStates::Uninitialised) return;
    appID = AppInfo::identifier;
    // The app's own identifier serves on other platforms; on an iPhone the code below replaces it,
    // or takes the readiness back until the lookup has finished.
    initState = InitStates::Ready;
    if (Settings::Current().device.platform != DevicePlatform::IPhone) return;

    if (urlType == URLType::Manual) {
        appID = appleGameID;
    } else {
        initState = InitStates::Initialising;
        StartRoutine(LookUpStoreId());
    }
}

Routine RateMe::LookUpStoreId() {
    std::string id = ExtendedPlayerPrefs::GetString(appIDPlayerPrefsKey);
    // A saved id skips the loop and needs no web request. A failed request is tried again after 30
    // seconds, whereas an answer that names no id ends the routine with the state still
    // Initialising, so ShowRateMe keeps returning false.
    while (id.empty()) {
        WebRequest request("servers.storeLookup", Settings::Current().servers.storeLookup,
                           fmt::format("/lookup?bundleId={}", AppInfo::identifier));
        while (!request.IsDone()) co_await NextFrame();
        if (request.Failed()) {
            Log::Error("Failed to pull the Apple ID for Rate Me Popup! Reason: {}", request.Error());
            co_await RealSeconds(secondsBetweenLookups);
            continue;
        }
        id = ReadStoreId(request.Text());
        if (id.empty()) co_return;
        Log::Info("APPid = {}", id);
        ExtendedPlayerPrefs::SetString(appIDPlayerPrefsKey, id);
    }
    appID = id;
    initState = InitStates::Ready;
}

bool RateMe::ShowRateMe() {
    if (initState == InitStates::Uninitialised) Log::Error("RateMe Panel Hasn't been Initialized, Call InitRateMe");
    if (initState == InitStates::Initialising) Log::Warning("RateMe Panel has not finished initializing!");
    if (initState != InitStates::Ready) return false;

    PopupManager::ShowOrEnqueuePopup({
        .popupID = PopupIDs::Rate,
        .titleLocID = LocIDs::RateUs_Review,
        .bodyLocID = LocIDs::RateUs_Enjoying,
        .subStrings = {std::string(AppInfo::name)},
        .buttonTexts = {LocIDs::RateUs_Rate, LocIDs::RateUs_Later},
        .buttonCallbacks = {[self = Ref(this)] {
                                // The popup may outlast this component, so the callback holds a
                                // reference and tests it before use.
                                if (self) self->OpenAppStore();
                            },
                            PopupManager::CloseActivePopup},
    });
    return true;
}

void RateMe::OpenAppStore() const { Links::Open(Settings::Current().servers.storeLinkPrefix + appID); }
