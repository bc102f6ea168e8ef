#pragma once

#include "engine/base/named_enum.h"

// The six eras, in the order the campaign visits them.
NAMED_ENUM(Areas, Prehistoric, Desert, Medieval, WW2, ModernCity, Space);

// A set of eras.
NAMED_ENUM(AreasFlags, None = 0, Prehistoric = 1, Desert = 2, Medieval = 4, WW2 = 8, ModernCity = 16, Space = 32,
           Everything = -1);

constexpr AreasFlags FlagOf(Areas area) { return static_cast<AreasFlags>(1 << ToInt(area)); }
constexpr AreasFlags operator|(AreasFlags a, AreasFlags b) { return static_cast<AreasFlags>(ToInt(a) | ToInt(b)); }
constexpr bool HasArea(AreasFlags set, Areas area) { return (ToInt(set) & ToInt(FlagOf(area))) != 0; }
