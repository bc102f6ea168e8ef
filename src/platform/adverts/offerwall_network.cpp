/*
 * Stands in for an advertising network's offer page by showing a system sheet, and posts its
 * events to the world so that no handler runs inside the call that caused them. Initialise settles
 * whether offers can be had, and both Show and RequestCredits go by that. Completing the sample
 * offer only adds to a balance, which is paid out when the game next calls RequestCredits.
 */
#include "platform/adverts/offerwall_network.h"

#include "engine/scene/world.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "platform/system_sheet.h"

namespace {

constexpr int creditsForSampleOffer = 10;
const OfferwallNetwork::Error unavailable{1, "No offerwall is available"};

}  // namespace

OfferwallNetwork& OfferwallNetwork::Instance() { return World::Get<OfferwallNetwork>(); }

void OfferwallNetwork::Initialise(const std::string& appId, const std::string& userId) {
    Journal::Record("offerwall", "start", {{"userId", userId}});
    available = !appId.empty() && !Settings::Current().simulate.offerwallUnavailable;
    World::Current().Post([this] { availabilityChanged(available); });
}

void OfferwallNetwork::SetAppPaused(bool paused) { Journal::Record("offerwall", paused ? "pause" : "resume"); }

void OfferwallNetwork::Show(const std::string& placement) {
    if (!available || sheet) {
        World::Current().Post([this] { showFailed(unavailable); });
        return;
    }
    Journal::Record("offerwall", "show", {{"placement", placement}});
    const Action close = [this] { World::Current().Post([this] { closed(); }); };
    // The credits are added before closed is posted, so a handler of closed that requests them
    // will find them.
    const Action complete = [this, close] {
        unclaimedCredits += creditsForSampleOffer;
        close();
    };
    sheet = SystemSheet::Show({
        .name = "Offerwall",
        .notice = "Placeholder offerwall",
        .icon = "gems_3",
        .title = fmt::format("Sample offer: {} gems", creditsForSampleOffer),
        .text = "On a phone, advertisers' offers would be listed here.",
        .choices = {{"Complete", "Complete offer", complete}, {"Close", "Close", close}},
    });
    World::Current().Post([this] { opened(); });
}

void OfferwallNetwork::RequestCredits() {
    World::Current().Post([this] {
        if (!available) return creditRequestFailed(unavailable);
        // Taking the balance also zeroes it, so no credit is paid twice. Two completed offers give
        // one notice of "20"; another request straight after finds 0 and raises nothing.
        const int credits = std::exchange(unclaimedCredits, 0);
        if (credits == 0) return;
        totalCredits += credits;
        credited({std::to_string(credits), std::to_string(totalCredits)});
    });
}
