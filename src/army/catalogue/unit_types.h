#pragma once

#include "engine/base/named_enum.h"

// How a kind fights.
NAMED_ENUM(UnitTypes, Meelee, Ranged, Flying);
