/*
 * Holds how one era is presented: its title, year, ambience, pictures and battlefields, read once
 * from data. The menu scenery and its diorama are attached later through Init, each time the
 * scenery is refreshed.
 */
#include "army/areas/environment_area_container.h"

#include "army/areas/environment_area_controller.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "screens/diorama/menu_diorama.h"
#include "ui/localisation/loc_ids.h"

EnvironmentAreaContainer EnvironmentAreaContainer::Read(const Data& data, Areas area) {
    EnvironmentAreaContainer era{
        .title = data["title"].As<LocIDs>(),
        .year = data["year"].As<int>(),
        .ambienceName = data["ambience"].As<std::string>(),
        .areaIcon = data["icon"].As<std::string>(),
        .areaBackgrounds = data["backgrounds"].List<std::string>(),
        .areaColour = data["colours"].List<Color>(),
    };
    for (const Data& field : data["battlefields"].Items()) {
        // Every battlefield of an era shares the same menu scenery.
        era.levelInfos.push_back({field.As<std::string>(), data["menu"].As<std::string>(), area});
    }
    if (era.levelInfos.empty()) data["battlefields"].Fail("an era needs a battlefield");
    return era;
}

void EnvironmentAreaContainer::Init(Ref<EnvironmentAreaController> environment) {
    menuEnvironment = environment;
    // Without an environment both references become null, so no diorama of earlier scenery
    // lingers.
    diorama = environment ? environment->GetNode().Get<MenuDiorama>() : nullptr;
}

const LevelPrefabInfo& EnvironmentAreaContainer::GetLevel(int levelsSinceAreaStart) const {
    const int count = Count(levelInfos);
    // Adding count before the second remainder keeps negative input in range. With three
    // battlefields, 7 gives 1 and -1 gives 2.
    return levelInfos.at((levelsSinceAreaStart % count + count) % count);
}

std::string EnvironmentAreaContainer::GetFormattedYearString() const {
    // The sign becomes the suffix: -50 reads "50BC", and zero counts as AD.
    return fmt::format("{}{}", std::abs(year), year < 0 ? "BC" : "AD");
}
