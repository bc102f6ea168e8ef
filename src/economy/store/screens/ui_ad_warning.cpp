/*
 * Fills the advert warning with the price of its product and the goods of the matching premium
 * pack.
 */
#include "economy/store/screens/ui_ad_warning.h"

#include "core/master_manager.h"
#include "economy/store/screens/pack_goods.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

void UI_AdWarning::WhenEnabled() const {
    priceText->SetSubstituteValues(StoreManager::Instance().GetPrice(productToShow));
    // The price is asked for the product itself, but FPPStarterPackB is looked up as
    // FPPStarterPack, so both products show the same goods.
    const PurchaseTypes listed =
        productToShow == PurchaseTypes::FPPStarterPackB ? PurchaseTypes::FPPStarterPack : productToShow;
    for (const PremiumPack& pack : MasterManager::StoreInfo().GetPremiumPacks()) {
        if (pack.storeID == listed) goods->Show(pack);
    }
}
