#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager.h"
#include "engine/base/date_time.h"

// Every value that can be tuned without a new version of the game. The keys and what holds until the service answers
// are in services/remote_settings.json; any other key logs an error and reads as a neutral value.
class RemoteSettingsManager final : public ManagerBase<RemoteSettingsManager> {
public:
    // A number with this value leaves the authored one in force.
    static constexpr int notSet = -1;

    void Initialise() override;

    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static DateTime GetDateTime(std::string_view key);  // Universal time.

    // Comma-separated lists, with an element for each tile or rarity.
    static int GetCompositeInt(std::string_view key, int index);
    static bool GetCompositeBool(std::string_view key, int index);
    static std::optional<std::vector<int>> GetCompositeValues(std::string_view key);  // Booleans as 1 and 0.

    // The remote number, or the authored one while that is not set.
    static int IntOr(std::string_view key, int authored);
    static int CompositeIntOr(std::string_view key, int index, int authored);
    // Whether the item is in a comma-separated text, whatever its case and the spaces around it.
    static bool ListHolds(std::string_view list, std::string_view item);

    static void UpdateSettings();
    static std::string DebugString();

private:
    void OnCreate() override;
    void RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged);
    void RemoteSettingsUpdated();
};
