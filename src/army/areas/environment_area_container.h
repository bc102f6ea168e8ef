#pragma once

#include <string>
#include <vector>

#include "army/levels/level_prefab_info.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"

class Data;
class EnvironmentAreaController;
class MenuDiorama;
enum class LocIDs;

// How one era presents itself.
struct EnvironmentAreaContainer {
    static EnvironmentAreaContainer Read(const Data& data, Areas area);

    // Binds the menu scene that is loaded for this era.
    void Init(Ref<EnvironmentAreaController> environment);
    // The era's battlefields take turns.
    const LevelPrefabInfo& GetLevel(int levelsSinceAreaStart) const;
    std::string GetFormattedYearString() const;  // "3000BC", "1944AD"

    LocIDs title{};
    int year = 0;  // Negative before the common era.
    std::string ambienceName;
    std::string areaIcon;
    std::vector<LevelPrefabInfo> levelInfos;
    // By palette, for the stage select.
    std::vector<std::string> areaBackgrounds;
    std::vector<Color> areaColour;

    Ref<EnvironmentAreaController> menuEnvironment;
    Ref<MenuDiorama> diorama;
};
