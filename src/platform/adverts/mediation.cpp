/*
 * Acts as an advert service with placeholder sheets, whose outcomes the simulate settings decide.
 * Loading sets a flag, showing spends it and opens a sheet, and the sheet's buttons raise the
 * events that follow. Events are posted to the world instead of being raised inside the call. Both
 * kinds of full-screen advert share one sheet reference, so only one can show at a time.
 */
#include "platform/adverts/mediation.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "platform/system_sheet.h"

namespace {

constexpr float rewardedSeconds = 3.0f;
constexpr const char* placeholderNotice = "Placeholder advert";

// The events belong to a service of the world, and so outlive anything that is posted to it.
template <class AnyEvent, class... Args>
void RaiseLater(AnyEvent& event, Args... args) {
    // The arguments are captured by value, since the caller's strings may be gone by the time this
    // runs.
    World::Current().Post([&event, args...] { event(args...); });
}

}  // namespace

Mediation& Mediation::Instance() { return World::Get<Mediation>(); }

void Mediation::Initialise(std::string_view sdkKey) {
    // The key is only checked for being empty. Without one, the initialised event is not raised,
    // so whatever waits for it does not start.
    if (sdkKey.empty()) {
        Log::Warning("[Mediation] Adverts are off: no key is set");
        return;
    }
    RaiseLater(initialised);
}

void Mediation::SetUserId(std::string_view id) { Journal::Record("adverts", "setUserId", {{"id", id}}); }

void Mediation::LoadInterstitial(const std::string& unit) {
    Load(interstitial, interstitialLoaded, unit, Settings::Current().simulate.interstitialNoFill);
}

void Mediation::LoadRewarded(const std::string& unit) {
    Load(rewarded, rewardedLoaded, unit, Settings::Current().simulate.rewardedNoFill);
}

void Mediation::ShowInterstitial(const std::string& unit) {
    // On failure BeginShowing has already posted the event that says so, and nothing is left to
    // do.
    if (!BeginShowing(interstitial, interstitialLoaded, unit)) return;
    Journal::Record("adverts", "showInterstitial", {{"unit", unit}});
    // The handlers copy the unit, because the sheet stays open after this call has returned.
    sheet = SystemSheet::Show({
        .name = "Advert",
        .notice = placeholderNotice,
        .icon = "advert",
        .title = "A short break",
        .text = "On a phone, an advert shows here.",
        .onIconTapped = [this, unit] { RaiseLater(interstitial.clicked, unit); },
        .choices = {{"Close", "Close", [this, unit] { RaiseLater(interstitial.hidden, unit); }}},
        .hidesGame = true,
    });
}

void Mediation::ShowRewarded(const std::string& unit, const std::string& placement) {
    if (!BeginShowing(rewarded, rewardedLoaded, unit)) return;
    Journal::Record("adverts", "showRewarded", {{"unit", unit}, {"placement", placement}});
    // Read once on opening, so that the button's label and the outcome agree even if the setting
    // changes meanwhile.
    const bool pays = !Settings::Current().simulate.closedWithoutReward;
    const Action close = [this, unit, pays] {
        // Posted ahead of the hidden event, so that a listener can know of the reward before it
        // deals with the closing.
        if (pays) RaiseLater(rewardReceived, unit);
        RaiseLater(rewarded.hidden, unit);
    };
    sheet = SystemSheet::Show({
        .name = "Advert",
        .notice = placeholderNotice,
        .icon = "gift",
        .title = "Watch to the end",
        .text = "On a phone, a video plays here. Your reward comes when it ends.",
        .onIconTapped = [this, unit] { RaiseLater(rewarded.clicked, unit); },
        .choices = {{"Close", pays ? "Collect" : "Close", close}},
        .countdownSeconds = rewardedSeconds,
        .countdownLabel = "Reward in",
        .hidesGame = true,
    });
}

void Mediation::CreateBanner(const std::string& unit, Color background) {
    Journal::Record("adverts", "createBanner", {{"unit", unit}});
    // Only the colour is kept here. The banner is made when first shown, so a colour set after
    // that does not change it.
    bannerBackground = background;
}

void Mediation::SetBannerShown(bool shown) {
    // Hiding a banner that was never made does nothing; one that exists is switched on and off
    // rather than made again.
    if (shown && !banner) banner = SystemSheet::MakeBanner(placeholderNotice, bannerBackground);
    if (banner) banner->SetActive(shown);
}

void Mediation::ShowDebugger() const {
    // The sheet is not stored, so it does not count as an advert that is showing. Its text gives
    // the flags as they were on opening.
    SystemSheet::Show({
        .name = "AdvertDebugger",
        .notice = "Advert service",
        .icon = "info",
        .title = "Placeholder adverts",
        .text = fmt::format("Interstitial loaded: {}\nRewarded loaded: {}", BoolText(interstitialLoaded),
                            BoolText(rewardedLoaded)),
        .choices = {{"Close", "Close"}},
    });
}

void Mediation::Load(Events& events, bool& loaded, const std::string& unit, bool noFill) const {
    if (verbose) Log::Info("[Mediation] Loading {}", unit);
    // The flag changes at once, while the event comes later, so an advert can be shown before its
    // loaded event is heard. With no fill, an advert loaded earlier is given up too.
    loaded = !noFill;
    if (loaded) {
        RaiseLater(events.loaded, unit);
    } else {
        RaiseLater(events.loadFailed, unit, std::string("No fill"));
    }
}

bool Mediation::BeginShowing(Events& events, bool& loaded, const std::string& unit) const {
    std::string problem;
    // Trying to show spends the advert whatever comes of it, so after any failure here a new one
    // must be loaded. This check also comes first: with nothing loaded and a sheet open, the
    // problem given is that no advert is loaded.
    if (!std::exchange(loaded, false)) {
        problem = "No advert is loaded";
    } else if (sheet) {
        problem = "Another advert is showing";
    } else if (Settings::Current().simulate.advertDisplayFails) {
        problem = "The advert could not be played";
    }

    if (problem.empty()) {
        RaiseLater(events.displayed, unit);
    } else {
        RaiseLater(events.displayFailed, unit, problem);
    }
    return problem.empty();
}
