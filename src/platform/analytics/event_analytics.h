#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/parameters.h"
#include "platform/settings.h"

struct AnalyticsEvent {
    std::string name;
    Parameters parameters;
};

// The service that takes named events with typed parameters, and that places players in test groups.
namespace EventAnalytics {

enum class Environment { Development, Live };
using EngagementAnswer = std::optional<Settings::Engagement>;

// Without a user id the service makes up its own.
void Start(Environment environment, std::optional<std::string> userId);
bool HasStarted();
const std::string& UserId();
std::string ClientVersion();

void Record(const AnalyticsEvent& event);
// Always answered, in a later frame; with nothing when no test applies.
void RequestEngagement(std::string_view decisionPoint, std::function<void(const EngagementAnswer&)> onAnswer);
void RegisterForPushNotifications();

}  // namespace EventAnalytics
