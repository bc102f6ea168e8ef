#pragma once

#include "engine/base/date_time.h"

// A clock that the player cannot move while the game runs: the device's clock, read once, plus the time since.
namespace TimeManager {

DateTime Now();
DateTime UtcNow();

// Reads the device's clock. The first use does that by itself.
void Initialise();
bool HasInitialised();
void SetHasInitialised(bool on);

}  // namespace TimeManager
