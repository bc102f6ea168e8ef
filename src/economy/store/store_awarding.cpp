/*
 * Turns a completed purchase into goods. AwardProduct checks the product, turns away a repeated
 * one-off, grants through the function for its kind, then marks, saves and reports. The granting
 * functions answer what they gave, or nullopt if the catalogue lacks the product, so a failed
 * lookup is never marked as delivered. OpenCardPacks draws the units of a pack and adds them to
 * the army.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/player_prefs_value_handler.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "platform/analytics/reporting.h"
#include "services/analytics/analytics_manager.h"

namespace {

// What a purchase gave. Each function that grants goods looks them up first, and gives nothing if the catalogue has
// none.
struct Received {
    // Totals for the analytics. The goods themselves are granted separately.
    int coins = 0;
    int gems = 0;
    int units = 0;
};

template <class Record>
const Record* FindProduct(const std::vector<Record>& records, PurchaseTypes type) {
    // The search runs from the end, so of two records with the same storeID the later wins. The
    // pointer leads into the catalogue's own vector and must not outlive a change to it.
    const auto found = std::ranges::find(records.rbegin(), records.rend(), type, &Record::storeID);
    return found == records.rend() ? nullptr : &*found;
}

void GiveCurrency(int amount, Currency currency) {
    // Analytics are delayed here, and Report sends the received items once the save is done.
    MasterManager::InventoryManager().AddToCurrencies(amount, currency, CurrencyPlacement::iapPurchase, true, "",
                                                      /*delayAnalytics=*/true);
}

void GiveUnit(int id, int rank) { MasterManager::ArmyManager().AddToArmy(id, rank, /*addToNewAnimals=*/true); }

std::optional<Received> GivePack(PurchaseTypes type) {
    const StoreInfo& store = MasterManager::StoreInfo();
    const PremiumPack* pack = FindProduct(store.premiumPacks, type);
    // The starter pack is also listed at a second price.
    if (!pack && type == PurchaseTypes::FPPStarterPackB)
        pack = FindProduct(store.premiumPacks, PurchaseTypes::FPPStarterPack);
    if (!pack) return std::nullopt;

    const PackContents contents = PackContents::Of(*pack);
    Received received{.coins = contents.coins, .gems = contents.gems};
    // The bonus belongs to this one product and only while it is on. A pack of 1000 coins with a
    // bonus of 500 gives 1500, and a sum too large for an int stops at the limit and does not
    // wrap.
    if (type == PurchaseTypes::PremiumPack_1 && store.PremiumPackBonusIsOn()) {
        received.coins = SaturatingAdd(received.coins, pack->bonusItems.GetCurrencyCount(Currency::Coins));
        received.gems = SaturatingAdd(received.gems, pack->bonusItems.GetCurrencyCount(Currency::Gems));
    }
    GiveCurrency(received.coins, Currency::Coins);
    GiveCurrency(received.gems, Currency::Gems);
    // The map holds a count for each kind, so {5: 2, 7: 1} adds 3 units.
    for (const auto& [id, count] : StoreManager::OpenCardPacks(*pack)) received.units += count;
    // The tiles and popups read this key to withdraw the pack, so it is written with the goods and
    // does not depend on a screen's callback.
    if (pack->singlePurchase) ExtendedPlayerPrefs::SetInt(pack->playerPrefsID, 1);
    return received;
}

std::optional<Received> GiveChest(PurchaseTypes type) {
    const StoreChest* chest = FindProduct(MasterManager::StoreInfo().chests, type);
    if (!chest) return std::nullopt;

    // The rewards manager picks the units and answers their ids, and the loop below grants them at
    // the chest's rank.
    const std::vector<int> ids =
        MasterManager::RewardsManager().OpenStoreChest(chest->UnitsByRarity(), chest->type, chest->ranksRecieved);
    for (const int id : ids) GiveUnit(id, chest->ranksRecieved);
    return Received{.units = Count(ids)};
}

std::optional<Received> GiveBundle(PurchaseTypes type) {
    const FppBundle* bundle = MasterManager::StoreInfo().GetFppBundle(type);
    if (!bundle) return std::nullopt;

    // Comes before the new opening, so that earlier rewards are not left in the history beside it.
    MasterManager::RewardsManager().ClearHistory();
    std::vector<int> ids;
    for (const AnimalRewardContainer& reward : bundle->animalRewards) {
        // A reward of quantity 3 adds its id three times and grants three units. All ids are
        // gathered first, so the bundle is opened as one pack and not one for each reward.
        for (int i = 0; i < reward.quantity; ++i) {
            ids.push_back(MasterManager::AnimalsContainer().GetIDFromEnum(reward.name));
            GiveUnit(ids.back(), reward.rank);
        }
    }
    MasterManager::RewardsManager().OpenSpecificCardPack(CardPackTypes::Super, ids);
    return Received{.units = Count(ids)};
}

std::optional<Received> GiveGoods(PurchaseTypes type) {
    using enum PurchaseTypes;
    // Lists the products by kind and has no default, so a compiler can warn when a new one is not
    // handled.
    switch (type) {
        case FPPStarterPack:
        case FPPStarterPackB:
        case PremiumPack_1: return GivePack(type);
        case PuppyChest:
        case BeastChest:
        case KingdomChest: return GiveChest(type);
        case FppBundleSpartan:
        case FppBundleMilitary:
        case FppBundleSpace: return GiveBundle(type);
        case TinyGemPack:
        case SmallGemPack:
        case NormalGemPack:
        case LargeGemPack:
        case HugeGemPack:
        case MassiveGemPack:
            GiveCurrency(StoreManager::GetQuantity(type), Currency::Gems);
            return Received{.gems = StoreManager::GetQuantity(type)};
        case RestorePurchase: break;
    }
    Log::Info("AwardProduct ~ I don't know how to handle {}... Please fill me in.", type);
    return Received();
}

// Amounts of zero are skipped, so a gem pack reports gems alone.
void Report(const Received& received, const std::string& code) {
    const auto report = [&code](AnalyticsRewardType type, int amount) {
        if (amount > 0) AnalyticsManager::SendItemReceivedEvent(type, amount, code);
    };
    report(AnalyticsRewardType::Coins, received.coins);
    report(AnalyticsRewardType::Gems, received.gems);
    report(AnalyticsRewardType::Units, received.units);
    PurchaseTracking::SyncPurchases();
}

}  // namespace

StoreManager::Award StoreManager::AwardProduct(PurchaseTypes type) {
    // The value may have been made from a number, so it is checked against the enum before
    // anything is looked up by it.
    if (!EnumFromInt<PurchaseTypes>(ToInt(type))) {
        Log::Error(
            "StoreManager.AwardProduct invoked. However, the PurchaseTypes [{}] is not defined. We should not have "
            "gotten here if that is the case. Please Investigate",
            type);
        return Award::Failed;
    }
    const PurchaseInfo info = GetPurchaseInfo(type);
    // The guard applies to non-consumables that may not be bought again. Other products are
    // granted on each call.
    const bool isOneOff = info.productType == ProductType::NonConsumable && !info.multiPurchase;
    if (isOneOff && HasPurchasedItem(type)) {
        Log::Info("Tried to award {}, but this Non-Consumable has already been awarded.", type);
        return Award::AlreadyDelivered;
    }
    // Everything that can refuse the product comes before the flag is set, so a failed award can
    // be tried again.
    const auto received = GiveGoods(type);
    if (!received) {
        Log::Error("{} not found.", type);
        return Award::Failed;
    }
    Log::Info("StoreManager Awarded item [{}] (PurchaseCode={}]", type, info.code);

    // The flag and the goods reach the device in one write.
    if (isOneOff) PlayerPrefsValueHandler::SetBool(DeliveredKey(type), true);
    Global::SetHasPurchasedAnything(true);
    MasterManager::SaveManager().SaveToPlayerPrefs();
    Report(*received, info.code);
    return Award::Granted;
}

// Works in two steps: it first draws every unit with its rank, then adds them to the army. The
// answer maps each kind to the number given.
std::map<int, int> StoreManager::OpenCardPacks(const PremiumPack& pack) {
    RewardsManager& rewards = MasterManager::RewardsManager();
    const PackContents contents = PackContents::Of(pack);
    std::vector<std::pair<int, int>> kindsAndRanks;

    for (const CardPack& cards : MasterManager::StoreInfo().cardPacks) {
        // Records of any type other than Basic use the number of super packs.
        const int packs = cards.type == CardPackTypes::Basic ? contents.basicPacks : contents.superPacks;
        for (int i = 0; i < packs; ++i) {
            for (const int id : rewards.OpenCardPack(cards.cardsRecieved, cards.rarityOdds, cards.type, true)) {
                // The rank is drawn for each card, so two copies of one unit can differ in rank.
                kindsAndRanks.emplace_back(id, cards.DrawRank());
            }
        }
    }
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
        // The list is indexed by the number of the rarity and needs an entry for each, since at()
        // throws otherwise.
        const int count = contents.units.at(ToInt(rarity));
        if (count <= 0) continue;
        std::vector<int> ids;
        // Each unit is a separate draw from the pool for its rarity. These units come at rank 1,
        // unlike the cards above, which draw theirs.
        for (int i = 0; i < count; ++i) ids.push_back(RewardsManager::GetIapPoolUnit(rarity));
        for (const int id : ids) kindsAndRanks.emplace_back(id, 1);
        rewards.OpenSpecificCardPack(rarity == AnimalRarity::Normal ? CardPackTypes::Super : CardPackTypes::Basic, ids);
    }

    std::map<int, int> given;
    for (const auto& [id, rank] : kindsAndRanks) {
        GiveUnit(id, rank);
        // A missing key starts at 0, so ids 5, 5 and 7 end as {5: 2, 7: 1}.
        ++given[id];
    }
    return given;
}
