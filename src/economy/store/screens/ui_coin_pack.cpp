/*
 * Shows a pile of coins on its tile and trades gems for it. The index given to Initialise picks
 * the icon, the sale state and the remote settings, while the pack supplies the item ID and the
 * fallback amounts. Both are kept for Buy and for copying the tile, so Initialise must run first.
 */
#include "economy/store/screens/ui_coin_pack.h"

#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_catalogue.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/global_icons.h"

void UI_CoinPack::Initialise(const CoinPack& pack, int index) {
    currentPack = &pack;
    coinPackIndex = index;
    coinAmount->SetText(fmt::format("x{}", Coins()));
    gemCost->SetNumber(Price());
    coinImage->sprite = Global::globalIcons().coinPackIcons.at(index);
    badges->Show(SaleState::OfTile("CoinPack", index));
}

// With a remote amount of 500 for this index, the tile shows x500 and Buy adds 500 coins; without
// one, both use the pack's own number.
int UI_CoinPack::Coins() const {
    return RemoteSettingsManager::CompositeIntOr("CoinPackAmountsGiven", coinPackIndex,
                                                 currentPack->numberOfCoinsRecieved);
}

int UI_CoinPack::Price() const {
    return RemoteSettingsManager::CompositeIntOr("CoinPackCosts", coinPackIndex, currentPack->numberOfGemsPaid);
}

void UI_CoinPack::Buy() const {
    InventoryManager& wallet = MasterManager::InventoryManager();
    // The steps below depend on this check: when gems are short, nothing is reported, taken or
    // given.
    if (!wallet.HasEnoughCurrency(Price(), Currency::Gems)) return;
    Checkout::Report({currentPack->itemID, Price(), Currency::Gems, TransactionItems().Coins(Coins()),
                      AnalyticsRewardType::Coins, Coins()});
    wallet.RemoveFromCurrencies(Price(), Currency::Gems, CurrencyPlacement::coinPack);
    wallet.AddToCurrencies(Coins(), Currency::Coins, CurrencyPlacement::coinPack);
}
