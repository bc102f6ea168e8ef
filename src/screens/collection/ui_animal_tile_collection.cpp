/*
 * Fills a unit's card and answers a press on it. Initialise sets what belongs to the kind and
 * rank, then hands the amount to UpdateInfo, which can be called alone later when the amount
 * changes. The amount doubles as the lock: the value `locked` marks a kind not yet unlocked, and
 * OpenDetails chooses between popup and details page by it.
 */
#include "screens/collection/ui_animal_tile_collection.h"

#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_info_panel.h"
#include "ui/flyouts/stars_container.h"
#include "ui/global_icons.h"
#include "ui/kit/palette.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

void UI_AnimalTileCollection::Initialise(int animalId, int owned, int rank) {
    currentAnimal = MasterManager::AnimalsContainer().GetAnimalUnit(animalId);
    // An unknown id leaves the card's widgets untouched and CurrentAnimal null, and OpenDetails
    // then does nothing.
    if (!currentAnimal) return;
    // Stored before UpdateInfo runs, as UpdateStars reads it from here.
    currentAnimalRank = rank;

    const AnimalRarity rarity = currentAnimal->rarity;
    // The open and the locked face are filled alike, so a later change of lock needs no more than
    // switching the container.
    for (const auto& label : {nameText, nameLocked}) {
        if (label) label->SetNewLocID(currentAnimal->animalName);
    }
    for (const auto& icon : {iconActive, iconLocked}) {
        if (icon) icon->sprite = UnitPortrait(animalId, rank, portraitPixels);
    }
    for (const auto& image : {background, lockedBackground}) {
        if (image) image->sprite = Global::globalIcons().rarityCardBackgrounds.at(ToInt(rarity));
    }
    if (rarityText) rarityText->SetNewLocID(RarityName(rarity));
    for (const Ref<Image>& light : rarityLights) light->color = kit::RarityColor(rarity);
    UpdateInfo(owned);
}

void UI_AnimalTileCollection::UpdateInfo(int owned) {
    // Must be stored before IsLocked is asked, which compares this very field.
    amountOwned = owned;
    if (amount) amount->SetNumber(owned);
    if (lockedContainer) lockedContainer->SetActive(IsLocked());
    UpdateStars();
}

void UI_AnimalTileCollection::UpdateStars() const {
    if (stars) stars->UpdateStars(currentAnimalRank);
}

void UI_AnimalTileCollection::OpenDetails() const {
    if (!currentAnimal) return;
    if (IsLocked()) {
        PopupInfo info{.popupID = PopupIDs::LockedAnimal,
                       .titleLocID = LocIDs::Confirm_Yes,
                       .bodyLocID = currentAnimal->unlockDescription};
        // This text alone is given a number to fill in, one higher than the stored level:
        // levelUnlockedAt 4 reads "5".
        if (info.bodyLocID == LocIDs::Animal_Unlock_Description_At_Level) {
            info.subStrings = {std::to_string(currentAnimal->levelUnlockedAt + 1)};
        }
        PopupManager::ShowOrEnqueuePopup(std::move(info));
    } else {
        PanelManager::EnablePanel(PanelID::CollectionDetails);
        // The page opens at rank 1, whatever rank the card itself shows.
        MasterManager::UIManager().animalInfoPanel->Fill(currentAnimal->id, 1);
    }
    Audio::Play("UI_In");
}
