#pragma once

#include "engine/base/math.h"

// One unit placed on a grid: an entry of the player's formation, or of a level's enemy army.
struct UnitLoccationContainer {
    int unitID = 0;  // The kind.
    int armyID = 0;
    int unitRank = 0;
    Vec2i anchorTile{};  // An offset inside the unit's footprint...
    Vec2i pivotTile{};   // ...and the grid's (column, row) that it stands on. Row 0 is the front.
    bool isBoss = false;

    bool operator==(const UnitLoccationContainer&) const = default;
};
