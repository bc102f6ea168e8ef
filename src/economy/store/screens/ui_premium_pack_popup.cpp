/*
 * Fills the popup from the catalogue record at premiumPackIndex as it opens, then rewrites its
 * countdown on later frames. Buy hands the product to Checkout, and the success callback opens the
 * card panel, records a single purchase and closes the popup. The chosen record is kept as a
 * pointer into the store's own list.
 */
#include "economy/store/screens/ui_premium_pack_popup.h"

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/pack_goods.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup_manager.h"

void UI_PremiumPackPopup::WhenEnabled() {
    const std::vector<PremiumPack>& packs = MasterManager::StoreInfo().GetPremiumPacks();
    // An index outside the list leaves a null pack, and then Buy does nothing.
    currentPack = HasIndex(packs, premiumPackIndex) ? &packs[premiumPackIndex] : nullptr;
    if (!currentPack) return;
    UpdateTimer();
    Checkout::KeepPriceShown(*costString, currentPack->costAsString);
    badges->Show(SaleState::FromService(PackContents::RemotePrefix(*currentPack) + "Sale").StarOnly());
    goods->Show(*currentPack);
}

void UI_PremiumPackPopup::UpdateTimer() const {
    if (!PopupManager::PopupActive()) return;
    // With a bonus that ends at level 12, index 10 gives 2 and the plural text, and index 11 gives
    // 1 and the singular.
    const int levelsLeft = MasterManager::StoreInfo().GetPremiumPackBonusEndLevel() -
                           MasterManager::LevelManager().CurrentCampaignLevelIndex();
    timer->SetNewLocID(levelsLeft == 1 ? LocIDs::Popup_LevelTimerOne : LocIDs::Popup_LevelTimer,
                       {std::to_string(levelsLeft)});
}

void UI_PremiumPackPopup::Buy() const {
    if (currentPack) Checkout::BuyProduct(*this, currentPack->storeID, [this] { OnPurchaseSuccessful(); });
}

void UI_PremiumPackPopup::OnPurchaseSuccessful() const {
    // A pack of currency alone has nothing to unwrap, so the panel is not asked for.
    if (PackContents::Of(*currentPack).HasCards()) MasterManager::RewardsManager().TryEnableOpeningPackPanel();
    if (currentPack->singlePurchase) ExtendedPlayerPrefs::SetInt(currentPack->playerPrefsID, 1);
    Close();
}

void UI_PremiumPackPopup::Close() { PopupManager::CloseActivePopup(); }
