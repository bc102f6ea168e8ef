#pragma once

#include "army/areas/areas.h"

// Where an era of the campaign ends.
struct LevelProgressionStage {
    Areas AreaType{};
    int levelToEndOn = 0;  // The first level index past the era.
};
