#pragma once

#include <string>

#include "engine/scene/time.h"

// Dates as text. In a format, "yyyy", "MM", "dd", "HH", "mm" and "ss" stand for their digits, and all else for itself.

namespace Tolvane::TimeUtils {

inline constexpr std::string_view DATE_TIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
inline constexpr DateTime DEFAULT;

std::string SerialiseDateTime(DateTime dateTime);
DateTime ParseDateTime(std::string_view dateTime);  // DEFAULT for a text of any other form.
inline DateTime Now() { return Time::UtcNow(); }
inline std::string SerialisedNow() { return SerialiseDateTime(Now()); }

}  // namespace Tolvane::TimeUtils

namespace TLUtils::Other {

inline constexpr std::string_view dashedTimeFormat = "yyyy-MM-dd-HH-mm-ss";

std::string TimeToDynamicString(TimeSpan span);  // "02h 05m", "05m 09s" or "09s"; days are not shown.
std::string TimeToString(DateTime dateTime, std::string_view format = dashedTimeFormat);
// The empty text is now. Throws std::invalid_argument for any form but the dashed one.
DateTime StringToTime(std::string_view input);

}  // namespace TLUtils::Other
