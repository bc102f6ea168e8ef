/*
 * Gives a Configuration's callbacks their session and attribution results without asking a server.
 * Start accepts or refuses by the app token alone, keeps the outcome in the world for IsEnabled,
 * and posts the callbacks.
 */
#include "platform/analytics/attribution.h"

#include "engine/scene/world.h"
#include "platform/install_id.h"
#include "platform/journal.h"

namespace {

struct AttributionSession {
    bool enabled = false;
};

}  // namespace

void Attribution::Start(Configuration configuration) {
    const bool accepted = !configuration.appToken.empty();
    World::Get<AttributionSession>().enabled = accepted;
    Journal::Record("attribution", "start", {{"environment", configuration.production ? "production" : "sandbox"}});

    // The closure owns the configuration, because Start has returned by the time it runs. The
    // handler that is chosen must be set: calling an empty std::function throws.
    World::Current().Post([configuration = std::move(configuration), accepted] {
        (accepted ? configuration.onSessionSucceeded : configuration.onSessionFailed)(Id());
        // Later starts get no attribution callback at all, so a handler cannot count on one in
        // each session.
        if (accepted && IsFirstStart()) configuration.onAttributionChanged({.type = "organic"});
    });
}

bool Attribution::IsEnabled() { return World::Get<AttributionSession>().enabled; }

std::string Attribution::Id() { return InstallId("attribution"); }

void Attribution::TrackEvent(const AttributionEvent& event) {
    Journal::Record("attribution", "event", {{"token", event.token}});
}

void Attribution::AddSessionParameter(std::string_view name, std::string_view value) {
    Journal::Record("attribution", "sessionParameter", {{std::string(name), value}});
}
