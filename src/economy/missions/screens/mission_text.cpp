/*
 * Turns a mission into what the interface can show: a label's text with its values filled in, and
 * the fraction of a bar.
 */
#include "economy/missions/screens/mission_text.h"

#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"
#include "economy/missions/mission.h"
#include "economy/missions/missions_stats.h"
#include "ui/localisation/loc_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

void DescribeMission(UILocLabelBase& label, const Mission& mission) {
    UILocLabelBase::Substrings substitutes = {std::to_string(mission.goal)};
    if (mission.missionID == Missions::KillSpecificAnimals) {
        substitutes.emplace_back(
            LocManager::Instance()->Get(MasterManager::AnimalsContainer().GetAnimalName(mission.animal)));
    }
    label.SetNewLocID(MissionsStats::Get(mission.missionID).descritpion, std::move(substitutes));
}

float ShareDone(const Mission& mission) {
    // A goal of 0 or less counts as full rather than divide by zero; otherwise 10 of 40 gives
    // 0.25.
    return mission.goal > 0 ? static_cast<float>(mission.progress) / static_cast<float>(mission.goal) : 1.0f;
}
