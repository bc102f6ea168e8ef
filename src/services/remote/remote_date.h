#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

// Reads a date as someone in the United States would type it into a dashboard: "12/24/2030 6:30 PM",
// "December 24, 2030 18:30" or "2030-12-24T18:30:00+02:00". A date that names its zone comes back in universal time.
std::optional<DateTime> ParseRemoteDate(std::string_view text);
