/*
 * Writes the game's analytics events to the journal and answers engagement requests from the
 * settings. Start stores the user id in the world's EventSession, where HasStarted and UserId
 * look; Record and RequestEngagement work whether or not it has run.
 */
#include "platform/analytics/event_analytics.h"

#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/install_id.h"
#include "platform/journal.h"

namespace {

// The service's own calls are journalled apart, so that "events" holds nothing but the game's events.
constexpr std::string_view session = "eventsSession";

struct EventSession {
    bool started = false;
    std::string userId;
};

}  // namespace

void EventAnalytics::Start(Environment environment, std::optional<std::string> userId) {
    // This comes before the journal line, which reads the id back through UserId. A given id is
    // kept even if it is empty; only a missing one is replaced by InstallId's.
    World::Get<EventSession>() = {true, userId ? *userId : InstallId("events")};
    Journal::Record(session, "start",
                    {{"environment", environment == Environment::Live ? "live" : "development"}, {"userId", UserId()}});
}

bool EventAnalytics::HasStarted() { return World::Get<EventSession>().started; }

const std::string& EventAnalytics::UserId() { return World::Get<EventSession>().userId; }

std::string EventAnalytics::ClientVersion() { return std::string(AppInfo::Version()); }

void EventAnalytics::Record(const AnalyticsEvent& event) { Journal::Record("events", event.name, event.parameters); }

void EventAnalytics::RequestEngagement(std::string_view decisionPoint,
                                       std::function<void(const EngagementAnswer&)> onAnswer) {
    Journal::Record(session, "engagement", {{"decisionPoint", decisionPoint}});
    const auto& answers = Settings::Current().engagement;
    const auto found = answers.find(decisionPoint);
    // Copied now, so that the posted call holds no iterator into the settings. A decision point
    // that is not listed gives an empty answer, not silence.
    const EngagementAnswer answer = found == answers.end() ? EngagementAnswer() : found->second;
    World::Current().Post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
}

void EventAnalytics::RegisterForPushNotifications() { Journal::Record(session, "registerForPushNotifications"); }
