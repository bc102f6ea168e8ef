/*
 * Presents a newly unlocked kind and cleans up when its panel closes. Initialise fills the texts
 * and era, borrows a unit preview for the figure, lays out the neighbouring cards through SetCards
 * and starts the animation. Closing goes through the panel manager, whose disable event runs
 * WhenDisabled to hand the preview back, so that cleanup does not depend on ClosePanel being the
 * way out.
 */
#include "screens/collection/ui_new_animal_unlock.h"

#include "army/areas/area_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/collection/unit_preview.h"
#include "screens/collection/unit_preview_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/android_back_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

void UI_NewAnimalUnlock::OnFirstFrame() {
    PanelManager::SubscribeOnDisable(PanelID::NewAnimalUnlock, this, [this] { WhenDisabled(); });
}

void UI_NewAnimalUnlock::OnFrame() {
    // The panel is checked too, so that a back press meant for another screen does not close this
    // one and set off the guidance.
    if (AndroidBackButton::WasPressed() && PanelManager::IsPanelEnabled(PanelID::NewAnimalUnlock)) ClosePanel();
}

void UI_NewAnimalUnlock::Initialise(const UnitData& newAnimal) {
    animalName->SetNewLocID(newAnimal.animalName);
    animalDescription->SetNewLocID(newAnimal.animalDescription);
    animalPortrait->sprite = UnitPortrait(newAnimal.id);
    ShowOnlyBacking(rarityBacking, newAnimal.rarity);
    rarityText->SetNewLocID(RarityName(newAnimal.rarity));

    const Areas area = MasterManager::AnimalsContainer().GetUnitEarliestArea(newAnimal.id);
    const EnvironmentAreaContainer& era = MasterManager::AreaManager().GetEnvironmentAreaContainer(area);
    yearText->SetText(era.GetFormattedYearString());
    ageText->SetNewLocID(era.title);
    ageIcon->sprite = era.areaIcon;

    // A preview still held from an earlier call is used again rather than borrowing a second one,
    // which is why it is reset before the new figure goes in.
    if (!preview) preview = MasterManager::UnitPreviewManager().GetUnitPreview();
    previewImage->sprite = preview->Texture();
    preview->Reset();
    preview->AddAnimalToPreview(newAnimal.id, 1, false);

    SetCards(newAnimal);
    timelineAnimator->SetTrigger("Play");
}

// Lays out a stretch of the unlock order around the new kind. With 5 tiles and the kind at
// position 4, the slots show entries 2 to 6; at position 0 they stand for -2 to 2, and the first
// two are hidden.
void UI_NewAnimalUnlock::SetCards(const UnitData& newUnit) {
    const std::vector<int> order = RewardsManager::GetUnlockProgression();
    // A kind outside the progression is treated as standing at its start.
    const int position = std::max(IndexOf(order, newUnit.id), 0);
    for (int slot = 0; slot < Count(unitTiles); ++slot) {
        const int entry = position + slot - Count(unitTiles) / 2;
        // Needs one content node for each tile, as at() throws when they run short.
        unitContent.at(slot)->SetActive(HasIndex(order, entry));
        if (!HasIndex(order, entry)) continue;
        // Kinds after the new one appear locked; it and those before pass 0, which counts as
        // unlocked.
        unitTiles[slot]->Initialise(order[entry], entry > position ? UI_AnimalTileCollection::locked : 0);
    }
}

void UI_NewAnimalUnlock::ClosePanel() {
    PanelManager::DisablePanel(PanelID::NewAnimalUnlock);
    UI_BattlefieldSetUp& setUp = *MasterManager::UIManager().battleFieldSetup;
    // The panel of future challenges follows until the buying guidance has been seen; the merge
    // check below runs either way.
    if (!setUp.SeenBuyingFTUE()) PanelManager::EnablePanel(PanelID::FutureChallenges);
    setUp.CheckIfShouldPlayMergeFTUE();
}

void UI_NewAnimalUnlock::PlayNewCardSound() { Audio::Play("UI_NewCardUnlockTrigger"); }

void UI_NewAnimalUnlock::WhenDisabled() {
    for (const Ref<Node>& backing : rarityBacking) backing->SetActive(false);
    // The image lets go of the preview's texture before the preview itself is given back.
    previewImage->sprite = {};
    // The exchange empties the member in the same step, so the next Initialise borrows a preview
    // anew instead of using one already returned.
    MasterManager::UnitPreviewManager().FreeUnitPreview(std::exchange(preview, nullptr));
}
