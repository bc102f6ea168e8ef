#include "economy/store/screens/pack_goods.h"

#include "core/master_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

void ShowTimes(const PackGoods::Item& item, int count) {
    item.parent->SetActive(count > 0);
    item.amount->SetTextDirectly(fmt::format("x{}", count));
}

void ShowInWords(const PackGoods::Item& item, int count, LocIDs one, LocIDs several) {
    item.parent->SetActive(count > 0);
    item.amount->SetNewLocID(count == 1 ? one : several, {std::to_string(count)});
}

}  // namespace

void PackGoods::Show(const PremiumPack& pack) const {
    const PackContents contents = PackContents::Of(pack);
    ShowCurrencies(contents.coins, contents.gems);
    ShowInWords(cardPacks, contents.basicPacks, LocIDs::IAP_CardPack_Amount1, LocIDs::IAP_CardPack_Amount);
    ShowInWords(superCardPacks, contents.superPacks, LocIDs::IAP_CardPack_Amount1, LocIDs::IAP_CardPack_Amount);
    for (int rarity = 0; rarity < Count(contents.units); ++rarity) ShowSingleCards(rarity, contents.units[rarity]);
    UpdateBonus(pack);
}

void PackGoods::ShowCurrencies(int coinCount, int gemCount) const {
    ShowTimes(coins, coinCount);
    ShowTimes(gems, gemCount);
    if (wording != Wording::AdWarning) return;
    coins.amount->SetNewLocID(LocIDs::Store_IAP_Coins, {fmt::format("{:g}", coinCount / 1000.0)});
    gems.amount->SetNewLocID(LocIDs::Store_IAP_Gems, {std::to_string(gemCount)});
}

void PackGoods::ShowSingleCards(int rarity, int count) const {
    const Item& item = singleCards.at(rarity);
    if (wording != Wording::Offer) return ShowTimes(item, count);
    switch (static_cast<AnimalRarity>(rarity)) {
        case AnimalRarity::Legendary:
            return ShowInWords(item, count, LocIDs::Popup_IapLegendCard, LocIDs::Popup_IapLegendCards);
        case AnimalRarity::Epic: return ShowInWords(item, count, LocIDs::Popup_IapEpicCard, LocIDs::Popup_IapEpicCards);
        default: return ShowTimes(item, count);
    }
}

void PackGoods::UpdateBonus(const PremiumPack& pack) const {
    bonusContent->SetActive(pack.storeID == PurchaseTypes::PremiumPack_1 &&
                            MasterManager::StoreInfo().PremiumPackBonusIsOn());
    ShowTimes(bonusCoins, pack.bonusItems.GetCurrencyCount(Currency::Coins));
    ShowTimes(bonusGems, pack.bonusItems.GetCurrencyCount(Currency::Gems));
}
