/*
 * Turns the calls of four services into journal lines, under service names that keep them apart.
 * The functions hold no state, except that SocialAppEvents has a flag in the world, which its
 * posted Initialise sets and LogEvent does not consult.
 */
#include "platform/analytics/reporting.h"

#include "engine/scene/world.h"
#include "platform/journal.h"

// Keys, purchase data and signatures stay out of the journal, which is a plain file.

namespace {

struct SocialSession {
    bool initialised = false;
};

}  // namespace

void DesignAnalytics::Initialise() { Journal::Record("designSession", "start"); }

void DesignAnalytics::Send(std::string_view id, std::optional<float> value) {
    // The test is for a value's presence, not its size, so 0 is still written. Without one the
    // parameters are empty.
    Journal::Record("design", id, value ? Parameters{{"value", *value}} : Parameters());
}

void DesignAnalytics::Send(const BusinessEvent& event) {
    // A field added to BusinessEvent is not journalled until it is listed here. The amount stays
    // in hundredths: 4.99 is written as 499.
    Journal::Record("design", "business",
                    {{"currency", event.currency},
                     {"amount", event.amount},
                     {"itemType", event.itemType},
                     {"itemId", event.itemId},
                     {"cartType", event.cartType}});
}

bool SocialAppEvents::IsInitialised() { return World::Get<SocialSession>().initialised; }

void SocialAppEvents::Initialise(std::function<void()> onComplete) {
    // The flag turns true only when the posted call runs, just ahead of onComplete. The handler
    // therefore sees IsInitialised as true, while code right after Initialise may still see false.
    World::Current().Post([onComplete = std::move(onComplete)] {
        World::Get<SocialSession>().initialised = true;
        onComplete();
    });
}

void SocialAppEvents::ActivateApp() { Journal::Record("social", "activateApp"); }

void SocialAppEvents::LogEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters) {
    Parameters all = parameters;
    // Added last, so if the caller also passed a parameter named "valueToSum", this one wins when
    // the journal builds its object.
    if (valueToSum) all.push_back({"valueToSum", *valueToSum});
    Journal::Record("social", name, all);
}

void EngineAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) {
    Journal::Record("engine", name, parameters);
}

void PurchaseTracking::Launch(std::string_view /*accessKey*/, bool observerMode) {
    Journal::Record("purchaseTracking", "launch", {{"observerMode", observerMode}});
}

void PurchaseTracking::SetUserId(std::string_view id) {
    Journal::Record("purchaseTracking", "setUserId", {{"id", id}});
}

void PurchaseTracking::SetAttributionId(std::string_view id) {
    Journal::Record("purchaseTracking", "setAttributionId", {{"id", id}});
}

void PurchaseTracking::SyncPurchases() { Journal::Record("purchaseTracking", "syncPurchases"); }
