// The stable: opening it, its room, and what can be done to the whole army at once.

#include "army/army_manager.h"
#include "army/groups/unit_prefab_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/store/store_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "screens/setup/ui_popup_expand_stable.h"
#include "ui/popups/popup_manager.h"

namespace {

// Reads as held/capacity, for example "7/20".
std::string StableCounter() {
    return fmt::format("{}/{}", MasterManager::ArmyManager().AmountInBarracks(), UI_BattlefieldSetUp::StableCapacity());
}

// How far the list can scroll.
float Travel(const ScrollView& view) { return std::max(view.content->Size().y - view.Viewport().Size().y, 0.0f); }

}  // namespace

// Bought room is kept in the inventory as a currency and added to the base size. The saturating
// sum stops at the largest int instead of wrapping to a negative capacity.
int UI_BattlefieldSetUp::StableCapacity() {
    return SaturatingAdd(Global::barracksMax,
                         MasterManager::InventoryManager().GetAmountOfCurrency(Currency::StableExpansion));
}

// Being over capacity also counts as full.
bool UI_BattlefieldSetUp::StableIsFull() { return MasterManager::ArmyManager().AmountInBarracks() >= StableCapacity(); }

// Writes only the counter that is in view. The other may go stale until ShowHideBarracks swaps
// them and calls this again.
void UI_BattlefieldSetUp::UpdateBarracksCount() const {
    (barracks->IsActive() ? barracksCountInBarracks : barracksCountMain)->SetText(StableCounter());
}

// Writes both counters, for a change in capacity, which can happen with the stable open or closed.
void UI_BattlefieldSetUp::UpdateStableSize() const {
    barracksCountInBarracks->SetText(StableCounter());
    barracksCountMain->SetText(StableCounter());
}

// Toggles between the stable and the bottom bar; it does nothing while the screen takes no orders.
void UI_BattlefieldSetUp::ShowHideBarracks() {
    if (!TakesOrders()) return;
    const bool open = !barracks->IsActive();
    barracks->SetActive(open);
    bottomPanel->SetActive(!open);
    // During the first lessons the back button stays hidden even after the stable closes.
    backButton->SetActive(!open &&
                          MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId);
    BattlefieldCamera::Instance()->LerpToPreroundPosition(open);
    BattlefieldCamera::Instance()->SetCameraLock(open);
    // Must come after the stable's SetActive, since that state decides which counter is written.
    UpdateBarracksCount();

    if (open) {
        UI_AnimalTileManager::Instance()->UpdateTiles();
        UpdateMergeAllButton();
        // Opening the stable counts as having seen the news, so both the saved notification and
        // its badge are cleared.
        MasterManager::SaveManager().SetInt(SavedInts::BarracksNotification, 0);
        barracksNotifier->SetActive(false);
    } else {
        // The card button is hidden along with the bottom bar, so it is brought up to date on the
        // way back.
        UpdateCardButton();
    }
    UI_AnimalTileManager::RefreshTiles();
}

void UI_BattlefieldSetUp::ToggleSellButton(bool shown) const { sellButton->SetActive(shown); }

void UI_BattlefieldSetUp::CheckForMergeableCards(const UnitPrefabContainer& held) const {
    if (barracks->IsActive()) UI_AnimalTileManager::Instance()->ShowMergeableTiles(held.ID(), held.Rank());
}

// Keeps the distance from the top, not the fraction, since the list may change length before it is
// restored. Position 1 is the top: at 0.75 with a travel of 1000 the offset is 250.
void UI_BattlefieldSetUp::SaveScrollRectValue() {
    cachedScrollOffset = (1.0f - barracksScrollRect->VerticalPosition()) * Travel(*barracksScrollRect);
}

// Turns the saved distance back into a fraction of the present travel. An offset of 250 in a list
// that now travels 500 gives 0.5, so the same distance from the top is in view.
void UI_BattlefieldSetUp::RestoreScrollRectValue() const {
    barracksScrollRect->SetVerticalPosition(1.0f - InverseLerp(0.0f, Travel(*barracksScrollRect), cachedScrollOffset));
}

// MergeAllAnimals trusts this cached answer, so call this whenever the army may have changed.
// "Inactive" goes to the animator only; a tap then still gets an explanation from MergeAllAnimals.
void UI_BattlefieldSetUp::UpdateMergeAllButton() {
    mergeAllAvailable = MasterManager::ArmyManager().GetMergeableCount() > 0;
    mergeAllAnim->SetBool("Inactive", !mergeAllAvailable);
}

void UI_BattlefieldSetUp::MergeAllAnimals() {
    if (!mergeAllAvailable) {
        return PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::MergeFail,
                                                 .titleLocID = LocIDs::FTUE_MergeTips,
                                                 .bodyLocID = LocIDs::MergeAll_Unavailable_Body});
    }
    // Runs only when the player confirms. The merge comes first because the tiles, the counter and
    // the button all read the army it leaves behind.
    const auto merge = [this] {
        MasterManager::BattleManager().MergerAllAnimals();
        UI_AnimalTileManager::Instance()->UpdateTiles();
        UpdateBarracksCount();
        UpdateMergeAllButton();
        Audio::Play("UI_Upgrade");
    };
    // The number in the question is worked out when the popup is queued: an army of 12 with a
    // mergeable count of 4 shows 8.
    ArmyManager& army = MasterManager::ArmyManager();
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::MergeAll,
                                      .titleLocID = LocIDs::Merge_All_Animals_Header,
                                      .bodyLocID = LocIDs::MergeAll_Confirm_Body02,
                                      .subStrings = {std::to_string(army.ArmySize() - army.GetMergeableCount())},
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                      .buttonCallbacks = {merge, nullptr}});
}

void UI_BattlefieldSetUp::ClearGrid() {
    // The grid is cleared before the tiles and the counter are refreshed, so that both show the
    // result. Answering No has no callback and changes nothing.
    const auto recall = [this] {
        FightArea::Instance()->ClearPlayerGrid();
        UI_AnimalTileManager::Instance()->UpdateTiles();
        UpdateBarracksCount();
        Audio::Play("UI_Recall");
    };
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
                                      .titleLocID = LocIDs::Remove_All_Animals_Header,
                                      .bodyLocID = LocIDs::Remove_All_Animals_Description,
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                      .buttonCallbacks = {recall, nullptr}});
}

// Refusing this offer simply ends it, while the version for a full stable sends the player off to
// merge.
void UI_BattlefieldSetUp::ShowExpandStablePopup() {
    ShowExpansionOffer(LocIDs::Popup_Stable_Upgrade, LocIDs::LuckyFind_Later, nullptr);
}

void UI_BattlefieldSetUp::ShowExpandStablePopupFull() {
    ShowExpansionOffer(LocIDs::Barracks_Full_Header, LocIDs::Popup_Stable_Merge, UI_PopupExpandStable::ClosePopup);
}

void UI_BattlefieldSetUp::ShowExpansionOffer(LocIDs title, LocIDs refusal, const Action& onRefusal) {
    // Popups show one at a time, so the offer steps aside for the gem store and is there again after it.
    const auto expand = [this, title, refusal, onRefusal] {
        // This runs after ShowExpansionOffer has returned, so the capture holds copies of the
        // texts and of onRefusal, which arrives by reference. Each failed attempt queues the same
        // offer again, until the player buys or refuses.
        if (!AttemptSlotPurchase()) ShowExpansionOffer(title, refusal, onRefusal);
    };
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::StableExpansion,
                                      .titleLocID = title,
                                      .bodyLocID = LocIDs::Popup_Stable_Expansion,
                                      .buttonTexts = {LocIDs::Popup_Stable_Upgrade, refusal},
                                      .buttonCallbacks = {expand, onRefusal}});
}

bool UI_BattlefieldSetUp::AttemptSlotPurchase() const {
    InventoryManager& wallet = MasterManager::InventoryManager();
    const StoreInfo& store = MasterManager::StoreInfo();
    // Leaves before either currency is changed here, and the false makes the caller repeat the
    // offer.
    if (!wallet.HasEnoughCurrency(store.GetStableExpandCost(), Currency::Gems)) return false;

    // The slots must be in the inventory before UpdateStableSize, because the counters take the
    // capacity from there.
    wallet.AddToCurrencies(store.GetStableSlotsGiven(), Currency::StableExpansion);
    wallet.RemoveFromCurrencies(store.GetStableExpandCost(), Currency::Gems, CurrencyPlacement::stableExpansion);
    UpdateStableSize();
    return true;
}
