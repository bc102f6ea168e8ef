#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "platform/value_table.h"

// The saved game: one object of integers, floats and texts, kept in memory and written by Save as the device's
// preference "SavedValues". A key that the object lacks is looked for among the device's plain preferences, and taken
// over. A value of the wrong kind is damage: it is logged, kept aside with its file, and reads as missing.
namespace ExtendedPlayerPrefs {

inline constexpr std::string_view SavedValueKey = "SavedValues";
inline constexpr std::string_view TimeLastSavedKey = "LastTimeSaved";

std::optional<int> FindInt(std::string_view key);
std::optional<std::string> FindString(std::string_view key);
// The default is not stored.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();  // The device's plain preferences too. Writes nothing.

void Save();
// Replaces the object by the device's. When that is damaged, the last good save stands in for it.
void Load();
DateTime GetTimeLastSaved();  // In universal time.

std::string SerialisePlayerPrefs();  // Empty until the object has been loaded.
std::vector<std::uint8_t> SerialisePlayerPrefsToData();
// Replaces the object; by an empty one, and with the answer false, when the text is no JSON object.
bool DeserialisePlayerPrefs(std::string_view text);
std::optional<ValueTable> DeserialiseToDictionary(std::string_view text);

}  // namespace ExtendedPlayerPrefs
