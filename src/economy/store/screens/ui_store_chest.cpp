/*
 * Fills a chest's tile from its catalogue record and sells it through Checkout. Initialise must
 * come before Buy, which reads the stored record without a test.
 */
#include "economy/store/screens/ui_store_chest.h"

#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_catalogue.h"
#include "engine/base/lists.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

void UI_StoreChest::Initialise(const StoreChest& chest) {
    currentChest = &chest;
    chestName->SetNewLocID(chest.nameID);
    levelString->SetSubstituteValues(chest.ranksRecieved);
    chestImage->sprite = chest.chestSprite;
    Checkout::KeepPriceShown(*costText, chest.costAsString);
    const std::vector<int> units = chest.UnitsByRarity();
    // Units of {5, 2, 0} give x5 and x2 and hide the third group. Both widget lists need an entry
    // for each rarity, since at() throws past their end.
    for (int rarity = 0; rarity < Count(units); ++rarity) {
        rarityAmounts.at(rarity)->SetText(fmt::format("x{}", units[rarity]));
        rarityParents.at(rarity)->SetActive(units[rarity] > 0);
    }
    badges->Show(SaleState::OfTile("Chest", ToInt(chest.type)));
}

void UI_StoreChest::Buy() const {
    Checkout::BuyProduct(*this, currentChest->storeID, [] { PanelManager::EnablePanel(PanelID::Unlock); });
}
