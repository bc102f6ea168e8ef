#pragma once

#include "engine/base/named_enum.h"

// What a touch on the scene behind the interface means.
NAMED_ENUM(InputStates, MainMenu, BattlefieldSetUp, BattlefieldCombat, EOR);
