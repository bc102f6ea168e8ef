/*
 * Each time the popup is enabled, shows the unit held in currentAnimal and its sell value. The
 * input manager must already hold a unit by then, and that unit's kind and rank must have a value.
 */
#include "screens/setup/ui_popup_sell_confirmation.h"

#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "screens/setup/ui_animal_tile.h"
#include "ui/input/input_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

void UI_PopupSellConfirmation::WhenEnabled() const {
    const UnitPrefabContainer& unit = *MasterManager::InputManager().currentAnimal;
    animalTile->Initialise(unit.ID(), unit.Rank(), unit.ArmyID(), nullptr);
    costText->SetSubstituteValues(
        MasterManager::AnimalsContainer().GetSellValue(unit.ID(), unit.Rank()).value().amount);
    Audio::Play("SFX_FriendlyDeath");
}
