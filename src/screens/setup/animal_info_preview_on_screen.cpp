/*
 * Looks up the text ID of the animal's name in the catalogue for the label, and passes the rank on
 * to the stars.
 */
#include "screens/setup/animal_info_preview_on_screen.h"

#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"
#include "ui/flyouts/stars_container.h"
#include "ui/localisation/ui_loc_label_base.h"

void AnimalInfoPreviewOnScreen::UpdateInfo(int animalID, int rank) const {
    name->SetNewLocID(MasterManager::AnimalsContainer().GetAnimalName(animalID));
    stars->UpdateStars(rank);
}
