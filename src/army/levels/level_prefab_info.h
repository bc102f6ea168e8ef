#pragma once

#include <string>

#include "army/areas/areas.h"

// A choice of scenery: a battlefield, the menu scene that goes with it, and their era.
struct LevelPrefabInfo {
    std::string levelName;
    std::string menuName;
    Areas area{};

    bool operator==(const LevelPrefabInfo&) const = default;
};
