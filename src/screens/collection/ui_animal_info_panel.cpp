/*
 * Fills the details page of one kind and keeps it in step with the rank being viewed. Fill stores
 * the kind and a clamped rank, writes what does not depend on rank, then calls UpdateInfo for the
 * stats, rank buttons, perk lock and figure. ChangeRank moves the rank and goes through UpdateInfo
 * again. The figure lives on the turntable, which is emptied and its camera stopped when the
 * player returns to the collection.
 */
#include "screens/collection/ui_animal_info_panel.h"

#include "army/catalogue/animals_container.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/collection/rarity.h"
#include "screens/collection/turntable.h"
#include "screens/collection/ui_collection_screen.h"
#include "ui/flyouts/stars_container.h"
#include "ui/global_icons.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/loc_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// "12.25", ".50"
std::string StatText(float value) {
    // Two decimals are kept even for whole numbers, so 3 reads "3.00" and 0 reads ".00".
    const std::string text = fmt::format("{:.2f}", value);
    return text.starts_with("0.") ? text.substr(1) : text;
}

}  // namespace

void UI_AnimalInfoPanel::Fill(int animalID, int animalRank) {
    currentAnimal = MasterManager::AnimalsContainer().GetAnimalUnit(animalID);
    // An unknown id leaves the previous texts in place but the stored kind null, so UpdateInfo and
    // ShowPreviewAnimal do nothing until a valid Fill.
    if (!currentAnimal) return;
    currentRank = Clamp(animalRank, 1, Global::maxRank);

    name->SetNewLocID(currentAnimal->animalName);
    description->SetNewLocID(currentAnimal->animalDescription);
    ShowOnlyBacking(rarityBacking, currentAnimal->rarity);
    rarityText->SetNewLocID(RarityName(currentAnimal->rarity));
    background->sprite = currentAnimal->infoBackground;

    const bool legendary = currentAnimal->rarity == AnimalRarity::Legendary;
    getInText->SetSubstituteValues(
        LocManager::Instance()->Get(legendary ? LocIDs::Store_SuperCardPack : LocIDs::Store_NormalCardPack));
    FillPerk();
    UpdateInfo();
}

// Needs a current kind, which Fill has checked. A perk still to come shows placeholder texts and
// icon in place of its own.
void UI_AnimalInfoPanel::FillPerk() {
    const bool soon = currentAnimal->perkComingSoon;
    perkName->SetNewLocID(soon ? LocIDs::Coming_Soon : currentAnimal->perkName);
    perkDescription->SetNewLocID(soon ? LocIDs::Perks_Coming_Soon : currentAnimal->perkDescription);
    perkIcon->sprite = soon ? Global::globalIcons().comingSoonSprite : Sprite(currentAnimal->perkIcon);
    unlockAtStars->UpdateStars(currentAnimal->rankPerkUnlockedAt);
}

void UI_AnimalInfoPanel::UpdateInfo() {
    if (!currentAnimal) return;
    const UnitKind& kind = UnitKind::Of(currentAnimal->id);
    // Ranks count from 1 on the page but from 0 in the stat getters, so rank 1 reads entry 0.
    health->SetText(StatText(kind.GetMaxHealth(currentRank - 1)));
    attack->SetText(StatText(kind.GetAttack(currentRank - 1)));
    attackSpeed->SetText(StatText(kind.GetAttackSpeed(currentRank - 1)));
    moveSpeed->SetText(StatText(kind.GetMoveSpeed(currentRank - 1)));

    levelLeftButton->SetActive(currentRank > 1);
    levelRightButton->SetActive(currentRank < Global::maxRank);
    // Written even while the button is hidden: at rank 1 the left text gets 0, which is not seen
    // because its button is off.
    levelLeftText->SetSubstituteValues(currentRank - 1);
    levelRightText->SetSubstituteValues(currentRank + 1);
    rankStars->UpdateStars(currentRank);

    // A perk unlocked at rank 3 shows its lock at ranks 1 and 2 and loses it at 3. One that is
    // still to come has no lock at any rank.
    const bool perkLocked = !currentAnimal->perkComingSoon && currentRank < currentAnimal->rankPerkUnlockedAt;
    perkLockIcon->SetActive(perkLocked);
    unlockAtStars->GetNode().SetActive(perkLocked);
    // Builds the figure anew on each update, since it is made for a given rank.
    ShowPreviewAnimal();
}

void UI_AnimalInfoPanel::ChangeRank(int dir) {
    const int rank = currentRank + dir;
    // A step past either end is dropped, not clamped, so the figure is not rebuilt for nothing.
    if (rank < 1 || rank > Global::maxRank) return;
    currentRank = rank;
    UpdateInfo();
}

void UI_AnimalInfoPanel::ReturnToCollection() {
    // The backing stays, so that the page fades out whole.
    HidePreviewAnimal();
    // Clearing the turntable does not stop its camera, which would go on drawing an empty scene.
    turntable->SetCameraEnabled(false);
    // Refreshes the album's counts directly, and also reports an opening, as WhenEnabled does
    // both.
    MasterManager::UIManager().collectionScreen->WhenEnabled();
    PanelManager::DisablePanel(PanelID::CollectionDetails);
    Audio::Play("UI_Out");
}

void UI_AnimalInfoPanel::ShowPreviewAnimal() {
    if (currentAnimal) turntable->Show(currentAnimal->id, currentRank);
}

void UI_AnimalInfoPanel::HidePreviewAnimal() { turntable->Clear(); }

void UI_AnimalInfoPanel::TwistToyPreview(Vec3 inputDiff) { turntable->Twist(inputDiff); }
