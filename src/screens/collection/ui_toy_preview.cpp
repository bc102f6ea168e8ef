/*
 * Queues merged units in a UnitPreview and writes the texts, backing and stars that go with the
 * entry on show. Whatever changes that entry ends in Describe, which reads it back through Shown,
 * so the words follow the picture.
 */
#include "screens/collection/ui_toy_preview.h"

#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "screens/collection/rarity.h"
#include "screens/collection/unit_preview.h"
#include "ui/flyouts/stars_container.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

void UI_ToyPreview::AddAnimalToPreview(int animalID, int animalRank) {
    // Read before adding, because adding to an empty preview shows the entry at once. Later
    // entries just join the list and leave the present description alone.
    const bool isFirst = !preview->Shown();
    preview->AddAnimalToPreview(animalID, animalRank, false);
    if (isFirst) Describe();
    for (const auto& arrow : {leftArrowButton, rightArrowButton}) arrow->SetActive(preview->Entries() > 1);
}

void UI_ToyPreview::ShowAnimalPreview(int animalIndex) {
    preview->ShowAnimalPreview(animalIndex);
    Describe();
}

void UI_ToyPreview::LeftArrow() {
    preview->Next();
    Describe();
}

void UI_ToyPreview::RightArrow() {
    preview->Previous();
    Describe();
}

void UI_ToyPreview::BackButton() {
    PanelManager::DisablePanel(PanelID::ToyPreview);
    // Reset empties the list as well as the picture, so the next unit added counts as the first
    // and is described.
    preview->SetCameraEnabled(false);
    preview->Reset();
}

void UI_ToyPreview::TwistToyPreview(Vec3 inputDiff) { preview->TwistToyPreview(inputDiff); }

void UI_ToyPreview::Describe() {
    const UnitPreview::UnitPreviewInfo* shown = preview->Shown();
    // Nothing is on show when the list is empty or the group could not be made. The texts then
    // keep their last words.
    if (!shown) return;
    const UnitData& unit = *MasterManager::AnimalsContainer().GetAnimalUnit(shown->id);
    nameText->SetNewLocID(unit.animalName);
    rarityText->SetNewLocID(RarityName(unit.rarity));
    ShowOnlyBacking(rarityBacking, unit.rarity);
    stars->UpdateStars(shown->rank);
    unitAnimator->SetTrigger("Bounce");
}
