// What becomes of a group when the finger lets go: it is placed, merged, stabled, sold or put back.

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_element.h"
#include "battle/field/grid_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "screens/setup/ui_animal_tile.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/haptics.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/global_icons.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view placeSound = "UI_PlaceAnimal";
constexpr std::string_view guidedMergeSound = "UI_FTUEMerge";
constexpr float guidedMergeSeconds = 2.4f;  // Where its sound peaks.

GridManager& PlayerGrid() { return FightArea::Instance()->PlayerGrid(); }
UI_AnimalTileManager& Stable() { return *UI_AnimalTileManager::Instance(); }
UI_BattlefieldSetUp& SetUpScreen() { return *MasterManager::UIManager().battleFieldSetup; }

// Until it is dropped, a lifted group keeps its tiles and its place in the formation.
void LeaveGrid(UnitPrefabContainer& group) {
    MasterManager::ArmyManager().RemoveFromFormation(group);
    group.RemoveFromGrid(false);
    // From here the group no longer counts in the army, so MayLeaveGrid has to be asked before
    // LeaveGrid, as OnFingerUp does.
    MasterManager::BattleManager().RemoveFromCurrentAnimals(group.GetAnimals());
}

// Different kinds are ruled out first; the army manager then decides from the two army IDs.
bool CanMerge(const UnitPrefabContainer& held, int baseID, int baseArmyID) {
    return baseID == held.ID() && MasterManager::ArmyManager().AnimalsCanMerge(baseID, baseArmyID, held.ArmyID());
}

// Asked once for the popup and again when the sale is confirmed. Both look up the same ID and
// rank, and value() relies on there being a price for them.
CurrencyAndType PriceOf(const UnitPrefabContainer& group) {
    return MasterManager::AnimalsContainer().GetSellValue(group.ID(), group.Rank()).value();
}

}  // namespace

void InputManager::OnFingerUp() {
    // The last group on the field fails this test over the stable and also the next one, so it
    // ends up in PutBack. So does a group released over no tile, or over a tile it still holds
    // itself.
    if (cursorOverBarracks && (!fromGrid || MayLeaveGrid())) {
        DropOnStable();
    } else if (!cursorOverBarracks && selectedTile && selectedTile->currentAnimal != currentAnimal) {
        DropOnGrid();
    } else {
        PutBack(fromGrid);
        // A group from the stable goes back without the failure buzz, since changing one's mind
        // about a card is no mistake on the field.
        if (fromGrid) Haptics::Play(HapticTypes::Failure);
    }
    EndDrag();
}

void InputManager::EndDrag() {
    // While a sale is being decided the group stays in currentAnimal, because EndSale still has to
    // sell it or put it back. The rest of the drag's looks are cleared either way.
    if (!selling) currentAnimal = nullptr;
    HideCarriedLooks();
    PlayerGrid().ResetPreviews();
    PlayerGrid().RemoveMergeHighlights();
    UI_AnimalTileManager::RefreshTiles();
    SetUpScreen().UpdateBarracksCount();
    SetUpScreen().ToggleSellButton(false);
}

void InputManager::PutBack(bool onGrid) const {
    UnitPrefabContainer& group = *currentAnimal;
    group.GetNode().SetActive(onGrid);
    // A group from the stable never had tiles, so hiding it and undoing the removal of its card is
    // all it takes.
    if (!onGrid) return Stable().UndoRemoval();

    Audio::Play(placeSound);
    const UnitLoccationContainer place = group.Placement().value();
    // A lifted group still holds its tiles. It leaves them first, so that PlaceAnimal can enter it
    // afresh on the same anchor and pivot.
    LeaveGrid(group);
    PlayerGrid().PlaceAnimal(group, place.anchorTile, place.pivotTile);
}

void InputManager::DropOnStable() {
    UnitPrefabContainer& group = *currentAnimal;
    if (fromGrid) {
        LeaveGrid(group);
        AnalyticsManager::SendAnalyticsEvent("animalReturned");
    }
    group.GetNode().SetActive(false);
    // The order matters: a card that can take the group wins over the sell area, and storing it is
    // what remains. In all three cases a group from the field has already left the grid.
    if (TryMergeIntoCard()) return;
    if (cursorOverSell) return OfferForSale();

    Audio::Play(placeSound);
    if (fromGrid) {
        // A group from the field has no card yet and gets a new one. One from the stable merely
        // gets its own card back.
        Stable().AddToAnimalTiles(group.ID(), group.ArmyID(), group.Rank());
    } else {
        Stable().UndoRemoval();
    }
    Haptics::Play(HapticTypes::Selection);
}

bool InputManager::TryMergeIntoCard() {
    const UnitPrefabContainer& group = *currentAnimal;
    const Ref<UI_AnimalTile> card = Stable().TileOver();
    // TileToDisable is the card the group was taken from. Skipping it keeps a group from merging
    // with itself.
    if (!cursorOverTile || !card || card == Stable().TileToDisable()) return false;
    if (!CanMerge(group, card->CurrentAnimalID(), card->CurrentAnimalIndex())) return false;

    Stable().RemoveFromAnimalTiles(group.ID(), group.ArmyID(), group.Rank());
    // CurrentAnimalIndex serves as the card's army ID. The receiving side goes first and the held
    // group second, the same order as in InputManager::MergeAnimals.
    card->UpdateRank(
        MasterManager::ArmyManager().MergeAnimals(group.ID(), card->CurrentAnimalIndex(), group.ArmyID()).unitRank);
    Haptics::Play(HapticTypes::Success);
    Stable().RemoveTileToDisable();
    return true;
}

void InputManager::DropOnGrid() {
    UnitPrefabContainer& group = *currentAnimal;
    // Its own tiles must be free before the new place is tried: a group on tiles 1 and 2 that
    // moves to 2 and 3 would otherwise be blocked by itself.
    if (fromGrid) LeaveGrid(group);

    const Ref<UnitPrefabContainer> occupant = selectedTile->currentAnimal;
    // Counts from the teaching level itself: if mergeFTUELevelIndex were 3, a drop on level 2
    // could not merge and one on level 3 could.
    const bool mergingIsTaught =
        MasterManager::LevelManager().CurrentCampaignLevelIndex() >= FTUEManager::mergeFTUELevelIndex;
    // Placing is tried first, and a merge is considered when the tile refuses. If neither works
    // the group goes back to where it came from.
    if (selectedTile->PlaceAnimal(group)) {
        Audio::Play(placeSound);
        Stable().RemoveTileToDisable();
        MasterManager::BattleManager().AddToNerf(DamageNerfType::Moving);
        AnalyticsManager::SendAnalyticsEvent(fromGrid ? "animalMoved" : "animalPlaced");
        Haptics::Play(HapticTypes::Selection);
    } else if (mergingIsTaught && occupant && CanMerge(group, occupant->ID(), occupant->ArmyID())) {
        if (fromGrid) Audio::Play(placeSound);
        MergeAnimals(group, *occupant, fromGrid);
    } else {
        PutBack(fromGrid);
        Haptics::Play(HapticTypes::Failure);
    }
}

// The group on the field survives with the merged rank, and the held one gives up its place or its
// card and is hidden. The caller must have checked CanMerge, as nothing here tests it again.
void InputManager::MergeAnimals(UnitPrefabContainer& held, UnitPrefabContainer& selected, bool heldFromGrid) {
    ArmyManager& army = MasterManager::ArmyManager();
    const int id = held.ID();
    if (heldFromGrid) {
        LeaveGrid(held);
    } else {
        Stable().RemoveFromAnimalTiles(id, held.ArmyID(), held.Rank());
    }

    const UnitContainer merged = army.MergeAnimals(id, selected.ArmyID(), held.ArmyID());
    // The flag is false while the sound started by ShowMergingFTUE is still playing, and true for
    // an ordinary merge.
    selected.Upgrade(merged.unitRank, !Audio::IsPlaying(guidedMergeSound));
    selected.ShowMergePFX();
    army.UpdateInFormation(merged.armyID, merged.unitRank);
    Stable().RemoveTileToDisable();
    held.GetNode().SetActive(false);

    const UnitData& kind = *MasterManager::AnimalsContainer().GetAnimalUnit(id);
    FlyoutManager::Instance()->ShowStarsFlyout(selected.StarsPopupTransform(), merged.unitRank, id, kind);
    Haptics::Play(HapticTypes::Success);
    MasterManager::BattleManager().AddToNerf(DamageNerfType::Moving);
    SetUpScreen().DismissFTUE();
}

// The groups come as Ref by value because the routine runs on across its waits, long after the
// caller's own arguments may be gone.
Routine InputManager::ShowMergingFTUE(Ref<UnitPrefabContainer> held, Ref<UnitPrefabContainer> selected,
                                      bool heldFromGrid) {
    const Ref<BattlefieldCamera> camera = BattlefieldCamera::Instance();
    PanelManager::DisablePanel(PanelID::BattlefieldSetUp);
    SetInputLocked(true);
    // The held group disappears at once, though the merge itself waits for the sound to reach its
    // peak.
    held->GetNode().SetActive(false);
    SetUpScreen().DismissFTUE();
    Audio::Play(guidedMergeSound);
    camera->FocusOnPoint(selected->GetNode().Position(), FTUEManager::MergeFtueZoomDistance,
                         FTUEManager::MergeFtueZoomInTime, FTUEManager::MergeFtueShakeAmount);

    co_await Seconds(guidedMergeSeconds);
    MergeAnimals(*held, *selected, heldFromGrid);
    co_await Seconds(FTUEManager::MergeFtueHoldTime);
    camera->ReleaseFocus(FTUEManager::MergeFtueZoomOutTime);
    // Input and the set-up panel come back after the camera has finished zooming out, so touches
    // stay locked for 2.4 seconds plus the hold and zoom-out times.
    co_await Seconds(FTUEManager::MergeFtueZoomOutTime);
    SetInputLocked(false);
    PanelManager::EnablePanel(PanelID::BattlefieldSetUp);
}

void InputManager::OfferForSale() {
    const CurrencyAndType price = PriceOf(*currentAnimal);
    // Must be set before this returns, because OnFingerUp calls EndDrag straight afterwards. The
    // callbacks keep a bare pointer to this manager, so it has to outlive the popup.
    selling = true;
    Audio::Play("UI_In");
    Haptics::Play(HapticTypes::Selection);
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SellConfirmation,
                                      .titleLocID = LocIDs::Popup_SellAnimal,
                                      .bodyLocID = LocIDs::Generic_Replacement,
                                      .subStrings = {std::to_string(price.amount)},
                                      .popupImage = Global::globalIcons().currencyIcons.at(ToInt(price.type)),
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                      .buttonCallbacks = {[this] { EndSale(true); }, [this] { EndSale(false); }}});
}

void InputManager::EndSale(bool sold) {
    if (sold) {
        MasterManager::ArmyManager().SellAnimal(currentAnimal->ID(), currentAnimal->ArmyID(), PriceOf(*currentAnimal));
        Stable().RemoveTileToDisable();
        Audio::Play("UI_In");
        Audio::Play("UI_Reward");
    } else {
        PutBack(fromGrid);
    }
    // Cleared before EndDrag, which would otherwise keep holding the group. Selling and putting
    // back come earlier because both read currentAnimal.
    selling = false;
    EndDrag();
}
