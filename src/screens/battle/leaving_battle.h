#pragma once

#include "army/levels/level.h"

// The steps that all ways out of a finished round share.
namespace LeavingBattle {

// Pays the round's rewards, as earnings of this level, and takes everything off the field.
void EndRound(const LevelPtr& level);
// The level that was just won lay in another era, and the way home is through the time warp.
bool MustWarpHome();
// From the battlefield or the warp to the menu's scenery. Opens no screen.
void EnterMenuView();

}  // namespace LeavingBattle
