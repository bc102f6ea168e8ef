#pragma once

#include "engine/widgets/sprite.h"

// A picture of one body of a kind, in the gear and the skin of its rank. It is square, on a transparent ground.
Sprite UnitPortrait(int animalID, int rank = 1, int pixels = 256, bool enemy = false);
