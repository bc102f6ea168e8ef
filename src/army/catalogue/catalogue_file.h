#pragma once

#include "army/catalogue/unit_data.h"

class Data;

// Reads one entry of the catalogue's "kinds", taking what kinds of a rarity share from its "rarities".
UnitData ReadUnitData(const Data& kind, const Data& rarities);
