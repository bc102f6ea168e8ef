/*
 * Looks values up in the loaded settings as text and parses them into the type asked for. Nothing
 * is cached here, and Fetch only posts the two events.
 */
#include "platform/remote_config.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/settings.h"

namespace {

// Both accessors reach into this one object of the world, so listeners and Fetch share the same
// events.
struct RemoteNotifications {
    Event<> updated;
    Event<bool, bool, int> completed;
};

// As text, so that "5" is as good a number as 5, and 5 as good a list as "5".
std::optional<std::string> TextOf(std::string_view key) {
    const auto& values = Settings::Current().remote;
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const auto* flag = std::get_if<bool>(&found->second)) return BoolText(*flag);
    if (const auto* number = std::get_if<double>(&found->second)) return fmt::format("{}", *number);
    // Text is the only kind left in the variant, so this get cannot throw.
    return std::get<std::string>(found->second);
}

}  // namespace

bool RemoteConfig::Has(std::string_view key) { return Settings::Current().remote.contains(key); }

bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
    return ParseBool(GetString(key, "")).value_or(fallback);
}

int RemoteConfig::GetInt(std::string_view key, int fallback) {
    const auto number = ParseDouble(GetString(key, ""));
    // Read as a double first, so that "5.9" gives 5 and not the fallback.
    return number ? TruncToInt(*number) : fallback;
}

float RemoteConfig::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key, "")).value_or(fallback);
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) {
    return TextOf(key).value_or(std::string(fallback));
}

void RemoteConfig::Fetch() {
    // Posted, so a listener added just after Fetch is still told. With no remote values, Completed
    // gets false, false, 0.
    World::Current().Post([] {
        Updated()();
        Completed()(false, !Settings::Current().remote.empty(), 0);
    });
}

Event<>& RemoteConfig::Updated() { return World::Get<RemoteNotifications>().updated; }

Event<bool, bool, int>& RemoteConfig::Completed() { return World::Get<RemoteNotifications>().completed; }
