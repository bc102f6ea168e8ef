#pragma once

#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"

// What the localisation code needs of the game: somewhere to keep the language, and a log.
namespace LocalisationOverrides {

namespace SaveSystem {
using ExtendedPlayerPrefs::GetInt;
using ExtendedPlayerPrefs::GetString;
using ExtendedPlayerPrefs::Save;
using ExtendedPlayerPrefs::SetInt;
using ExtendedPlayerPrefs::SetString;
}  // namespace SaveSystem

namespace Debug {
inline void LogInfo(std::string_view message) { Log::Write(Log::Severity::Info, message); }
inline void LogWarning(std::string_view message) { Log::Write(Log::Severity::Warning, message); }
inline void LogError(std::string_view message) { Log::Write(Log::Severity::Error, message); }
// Assertions are off in the shipped game.
inline void Assert(bool /*condition*/, std::string_view /*message*/) {}
}  // namespace Debug

}  // namespace LocalisationOverrides
