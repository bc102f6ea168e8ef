/*
 * Shows a premium pack, sells it while it is on offer and hides the tile once a single-purchase
 * pack is bought. Initialise sets the pack that the other methods read. IsOnOffer and UpdateBonus
 * accept a tile without one, and Buy is covered by IsOnOffer, but the card description needs it
 * set.
 */
#include "economy/store/screens/ui_premium_pack.h"

#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/pack_goods.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/screens/ui_card_pack.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "engine/scene/node.h"
#include "ui/localisation/ui_loc_label_base.h"

void UI_PremiumPack::Initialise(const PremiumPack& pack) {
    currentPack = &pack;
    packName->SetNewLocID(pack.packName);
    goods->Show(pack);
    Checkout::KeepPriceShown(*costString, pack.costAsString);
    badges->Show(SaleState::OfOffer(PackContents::RemotePrefix(pack) + "Sale"));
}

// A recorded purchase of the store ID ends the offer for either sort of pack. The saved count
// matters only for single-purchase packs: a count of 1 ends theirs, while a repeatable pack stays
// on offer.
bool UI_PremiumPack::IsOnOffer() const {
    if (!currentPack || StoreManager::HasPurchasedItem(currentPack->storeID)) return false;
    return !currentPack->singlePurchase || ExtendedPlayerPrefs::GetInt(currentPack->playerPrefsID) <= 0;
}

void UI_PremiumPack::UpdateBonus() const {
    if (currentPack) goods->UpdateBonus(*currentPack);
}

void UI_PremiumPack::Buy() const {
    // The callback reads the tile and its pack, so both must still exist when the purchase
    // completes.
    if (IsOnOffer()) Checkout::BuyProduct(*this, currentPack->storeID, [this] { OnPurchaseSuccessful(); });
}

void UI_PremiumPack::OnPurchaseSuccessful() const {
    if (PackContents::Of(*currentPack).HasCards()) MasterManager::RewardsManager().TryEnableOpeningPackPanel();
    if (currentPack->singlePurchase) GetNode().SetActive(false);
}

// Super packs take precedence: 1 super and 3 normal show the Super odds, 0 and 3 show the Basic
// ones, and 0 and 0 open nothing.
void UI_PremiumPack::ShowCardPackDescription() const {
    const bool hasSuper = currentPack->superCardPacksRecieved > 0;
    if (!hasSuper && currentPack->normalCardPacksRecieved <= 0) return;
    const CardPack* cards =
        MasterManager::StoreInfo().GetCardPack(hasSuper ? CardPackTypes::Super : CardPackTypes::Basic);
    if (cards) UI_CardPack::ShowDescription(*cards);
}
