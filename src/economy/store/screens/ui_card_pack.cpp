/*
 * Shows a pack of cards on its tile and sells it for wallet currency. Initialise keeps a pointer
 * to the pack, which the price, the purchase and the description read, so it must come first and
 * the pack must outlive its use here. A purchase runs in one go: the currency is taken, the cards
 * are drawn and added to the army, the sale is reported, and the opening panel is asked for.
 */
#include "economy/store/screens/ui_card_pack.h"

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/rewards/screens/ui_reward_rates.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_catalogue.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/global_icons.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

void UI_CardPack::Initialise(const CardPack& pack) {
    currentPack = &pack;
    packName->SetNewLocID(pack.name);
    cardsAmount->SetText(fmt::format("x{}", pack.cardsRecieved));
    currencyIcon->sprite = Global::globalIcons().currencyIcons.at(ToInt(pack.costType));
    currencyCost->SetNumber(Price());
    badges->Show(SaleState::OfTile("CardPack", ToInt(pack.type)));
}

// The remote setting for this pack's type takes precedence, and the cost in the pack is the
// fallback.
int UI_CardPack::Price() const {
    return RemoteSettingsManager::CompositeIntOr("CardPackCosts", ToInt(currentPack->type), currentPack->cost);
}

void UI_CardPack::Buy() const {
    InventoryManager& wallet = MasterManager::InventoryManager();
    // Without enough currency the purchase ends here, with nothing taken and no cards drawn.
    if (!wallet.HasEnoughCurrency(Price(), currentPack->costType)) return;
    wallet.RemoveFromCurrencies(Price(), currentPack->costType, CurrencyPlacement::cardPack);
    PurchaseSuccessfullCallback();
}

void UI_CardPack::PurchaseSuccessfullCallback() const {
    const CardPack& pack = *currentPack;
    RewardsManager& rewards = MasterManager::RewardsManager();
    const bool useIapPool = pack.type == CardPackTypes::Super;
    // Counts are for the report only: draws of 5, 5 and 9 give {5: 2, 9: 1}, while the army gets
    // the three cards one by one, each with its own drawn rank.
    std::map<int, int> countsByKind;
    for (const int id : rewards.OpenCardPack(
             pack.cardsRecieved, RewardsManager::ModifiedCardBuyingOdds(pack.rarityOdds), pack.type, useIapPool)) {
        MasterManager::ArmyManager().AddToArmy(id, pack.DrawRank(), /*addToNewAnimals=*/true);
        ++countsByKind[id];
    }

    TransactionItems units;
    for (const auto& [id, count] : countsByKind)
        units.Units(EnumName(MasterManager::AnimalsContainer().GetEnum(id)), count);
    Checkout::Report({ToLowerAscii(EnumName(pack.type)) + "Pack", Price(), pack.costType, units,
                      AnalyticsRewardType::Units, pack.cardsRecieved});
    rewards.TryEnableOpeningPackPanel();
}

void UI_CardPack::ShowDescription(const CardPack& pack) {
    // The popup is asked for before it is looked up, and the rates are filled only if both the
    // popup and its component are found.
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::RewardRates}, false);
    const Ref<Popup> popup = PopupManager::GetPopup(PopupIDs::RewardRates);
    if (const Ref<UI_RewardRates> rates = popup ? popup->GetNode().Get<UI_RewardRates>() : nullptr)
        rates->SetInfo(pack);
}
