/*
 * Names a mission's target for display: the localised animal name for KillSpecificAnimals, and a
 * plain "any" for the other kinds.
 */
#include "economy/missions/mission.h"

#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"
#include "ui/localisation/loc_manager.h"

std::string Mission::CurrentTargetAsString() const {
    if (missionID != Missions::KillSpecificAnimals) return "any";
    return LocManager::Instance()->Get(MasterManager::AnimalsContainer().GetAnimalName(animal));
}
