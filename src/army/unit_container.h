#pragma once

#include <vector>

#include "engine/base/ordered_map.h"

// One unit that the player owns.
struct UnitContainer {
    int unitRank = 0;
    int armyID = 0;        // Unique among the player's units of all kinds.
    bool onField = false;  // It stands on the grid; never saved.

    bool operator==(const UnitContainer&) const = default;
};

// The player's units by kind id, in the order the kinds were unlocked. An unlocked kind has a list, if only an empty
// one.
using ArmyMap = OrderedMap<int, std::vector<UnitContainer>>;
