/*
 * Sorts a press on a unit's card into a tap, a drag or a scroll, and keeps portrait, stars and
 * merge badge in step with the unit. OnPointerDown arms clicked, and OnFrame disarms it when the
 * finger lifts or strays, or starts the drag once dragTime has passed. A click places the unit
 * only while clicked is still set, so it has to arrive before OnFrame sees the pointer up. The
 * tile manager holds the list and the drag state that the cards share.
 */
#include "screens/setup/ui_animal_tile.h"

#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/device/haptics.h"
#include "ui/flyouts/stars_container.h"
#include "ui/global_icons.h"
#include "ui/input/input_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/ui_manager.h"

void UI_AnimalTile::OnCreate() {
    animator->OnEvent("EndMerging", this, [this] { EndMerging(); });
}

void UI_AnimalTile::Initialise(int animalID, int animalRank, int armyID, Ref<UI_AnimalTileManager> list) {
    // Set first, because UpdateInfo and Refresh both ask the list for partners.
    tileManager = list;
    const UnitData& kind = *MasterManager::AnimalsContainer().GetAnimalUnit(animalID);
    nameLabel->SetNewLocID(kind.animalName);
    background->sprite = Global::globalIcons().rarityCardBackgrounds.at(ToInt(kind.rarity));
    UpdateInfo(animalID, animalRank, armyID);
    Refresh();
}

// Name and background are set in Initialise alone, so a call with another animalID would leave
// both as they were.
void UI_AnimalTile::UpdateInfo(int animalID, int animalRank, int armyID) {
    id = animalID;
    rank = animalRank;
    index = armyID;
    portrait->sprite = UnitPortrait(id, rank);
    stars->UpdateStars(rank);
    UpdateMergeBadge();
}

void UI_AnimalTile::UpdateRank(int newRank) {
    constexpr int grandestSound = 5;
    // Ranks 2 to 5 have their own sound: rank 3 plays UI_UpgradeLvl3, while rank 7, like anything
    // below 2, plays UI_UpgradeLvl5.
    Audio::Play(fmt::format("UI_UpgradeLvl{}", newRank >= 2 ? std::min(newRank, grandestSound) : grandestSound));
    animator->Play("Merging");
    // Until the EndMerging event, a drag or OnDisable clears this, Refresh and ShowMergeableAnim
    // leave the animator alone.
    isMerging = true;
    UpdateInfo(id, newRank, index);
}

void UI_AnimalTile::UpdateMergeBadge() const {
    mergeNotifier->SetActive(tileManager && tileManager->CheckForMergeableTiles(*this));
}

void UI_AnimalTile::Refresh() const {
    UpdateMergeBadge();
    if (isMerging) return;
    animator->SetBool("Inactive", false);
    animator->Play("OnIdle");
}

// A merge that is cut short would never report its end.
void UI_AnimalTile::ShowMergeableAnim() const {
    if (!isMerging) animator->Play("MergingHighlight");
}

void UI_AnimalTile::OnPointerDown(const PointerEvent& event) {
    clicked = AcceptsPress();
    dragCount = 0.0f;
    startPoint = event.position;
}

void UI_AnimalTile::OnFrame() {
    if (!clicked) return;
    const Input& input = Input::Instance();
    dragCount += Time::Delta();
    // Lifting and straying are tested before the time, so they win if they fall in the same frame.
    // At 2 pixels per canvas unit, the default limit of 20 is 40 pixels.
    if (!input.PointerIsDown() ||
        Distance(input.PointerPosition(), startPoint) > dragBreakDistance * Canvas::PixelsPerUnit()) {
        clicked = false;
    } else if (dragCount >= dragTime) {
        StartDrag();
    }
}

void UI_AnimalTile::StartDrag() {
    clicked = false;
    // If this stayed set, the Refresh in UndoRemoval would return before it clears "Inactive".
    isMerging = false;
    MasterManager::InputManager().AttachToCursorBarracks(id, rank, index, tileManager->Area());
    animator->SetBool("Inactive", true);
    Haptics::Play(HapticTypes::Selection);

    // The card leaves the list before ShowMergeableTiles runs, or it would be highlighted as its
    // own partner.
    tileManager->RemoveFromAnimalTiles(*this);
    tileManager->SetTileToDisable(this);
    tileManager->ShowMergeableTiles(id, rank);
    tileManager->SetTileOver(nullptr);
    tileManager->DisableScrollView();
}

void UI_AnimalTile::PlaceAnimal() {
    // The press is used up even when a unit is already in the hand.
    if (!std::exchange(clicked, false) || MasterManager::InputManager().HasAnimal()) return;
    if (!FightArea::Instance()->PlaceAnimalOnPlayerGrid(id, rank, index)) return;

    UI_BattlefieldSetUp& screen = *MasterManager::UIManager().battleFieldSetup;
    // The scroll value has to be saved while the card still takes up room, and restored once it is
    // gone.
    screen.SaveScrollRectValue();
    GetNode().SetActive(false);
    tileManager->RemoveFromAnimalTiles(*this);
    screen.RestoreScrollRectValue();
    UI_AnimalTileManager::RefreshTiles();

    Audio::Play("UI_In");
    Audio::Play("UI_PlaceAnimal");
    Haptics::Play(HapticTypes::Selection);
}

void UI_AnimalTile::OnPointerEnter(const PointerEvent&) {
    if (!tileManager || isMerging) return;
    tileManager->SetTileOver(this);
    Haptics::Play(HapticTypes::Selection);
}

// Also while merging: the finger always leaves then, and the card must not go on catching what is dropped elsewhere.
void UI_AnimalTile::OnPointerExit(const PointerEvent&) {
    if (!tileManager) return;
    if (!tileManager->TileToDisable()) tileManager->EnableScrollView();
    clicked = false;
    tileManager->SetTileOver(nullptr);
}

void UI_AnimalTile::OnDisable() {
    isMerging = false;
    clicked = false;
    if (!tileManager || MasterManager::Quitting()) return;
    if (tileManager->TileOver() == this) tileManager->SetTileOver(nullptr);
    if (tileManager->TileToDisable() == this) tileManager->SetTileToDisable(nullptr);
}
