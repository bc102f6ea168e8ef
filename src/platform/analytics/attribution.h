#pragma once

#include <functional>
#include <optional>
#include <string>

struct AttributionEvent {
    std::string token;
};

// The service that finds out which campaign brought a player. On the desktop everybody came by themselves.
namespace Attribution {

struct Cost {
    std::optional<double> amount;
    std::string currency;
    std::string type;
};

struct Configuration {
    std::string appToken;
    bool production = false;
    bool verboseLogging = false;
    std::function<void(const std::string& attributionId)> onSessionSucceeded;
    std::function<void(const std::string& attributionId)> onSessionFailed;
    std::function<void(const Cost&)> onAttributionChanged;
};

// One of the two session handlers is called in a later frame.
void Start(Configuration configuration);
bool IsEnabled();
std::string Id();

void TrackEvent(const AttributionEvent& event);
void AddSessionParameter(std::string_view name, std::string_view value);

}  // namespace Attribution
