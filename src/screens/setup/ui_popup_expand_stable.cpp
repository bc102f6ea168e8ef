/*
 * Fills in the offer's gem price and the capacity before and after buying: 20 with 5 more gives 20
 * and 25. ClosePopup toggles the stable, so it opens it only when it was closed.
 */
#include "screens/setup/ui_popup_expand_stable.h"

#include "core/master_manager.h"
#include "economy/store/store_info.h"
#include "engine/widgets/label.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/ui_manager.h"

void UI_PopupExpandStable::WhenEnabled() const {
    const StoreInfo& store = MasterManager::StoreInfo();
    const int capacity = UI_BattlefieldSetUp::StableCapacity();
    stableExpandCostText->SetNumber(store.GetStableExpandCost());
    stableExpandSlotsGivenText->SetSubstituteValues(capacity, SaturatingAdd(capacity, store.GetStableSlotsGiven()));
}

void UI_PopupExpandStable::ClosePopup() {
    UI_BattlefieldSetUp& screen = *MasterManager::UIManager().battleFieldSetup;
    screen.UpdateStableSize();
    screen.ShowHideBarracks();
}
