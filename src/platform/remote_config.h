#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

// The remote-settings service. On the desktop its values are the "remote" object of settings.json. A key that it does
// not hold, or holds as another kind of value, reads as the fallback.
namespace RemoteConfig {

bool Has(std::string_view key);
bool GetBool(std::string_view key, bool fallback);
int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);
std::string GetString(std::string_view key, std::string_view fallback);

// Asks for the values. Updated and then Completed are raised in a later frame, with or without a connection.
void Fetch();
Event<>& Updated();
Event<bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/, int /*serverResponse*/>& Completed();

}  // namespace RemoteConfig
