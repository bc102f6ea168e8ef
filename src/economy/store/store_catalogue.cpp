/*
 * Turns economy/store.json into the typed records that the store sells from. A small reader maps
 * one JSON object to one record, ReadAll runs a reader along a list, and Load puts the whole
 * catalogue together. Most readers fill their record by position, so their values must keep to the
 * order of the fields in the header. The other methods answer questions about a loaded record,
 * where a remote setting or a random draw can have a say.
 */
#include "economy/store/store_catalogue.h"

#include "core/global.h"
#include "economy/rewards/by_rarity.h"
#include "economy/store/store_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/random.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/loc_ids.h"

namespace {

// Keeps the order of the file, which the bundles rely on because they are looked up by position.
// An empty list gives an empty vector.
template <class Record>
std::vector<Record> ReadAll(const Data& list, Record (*read)(const Data&)) {
    std::vector<Record> records;
    for (const Data& item : list.Items()) records.push_back(read(item));
    return records;
}

// The price text, last in the record, is left empty here; StoreInfo::FillPrices sets it by
// storeID.
StoreChest ReadChest(const Data& chest) {
    return {chest["name"].As<LocIDs>(),           chest["type"].As<ChestTypes>(), chest["picture"].As<std::string>(),
            chest["product"].As<PurchaseTypes>(), chest["rank"].As<int>(),        ReadByRarity(chest["units"])};
}

CoinPack ReadCoinPack(const Data& pack) {
    return {pack["id"].As<std::string>(), pack["gems"].As<int>(), pack["coins"].As<int>()};
}

// The file lists just a product for a gem pack, and the amount comes from the purchase table:
// TinyGemPack gives 100. A product that the table lacks logs an error and yields 0 gems.
GemPack ReadGemPack(const Data& product) {
    const auto type = product.As<PurchaseTypes>();
    return {type, StoreManager::GetPurchaseInfo(type).quantity};
}

CardPack ReadCardPack(const Data& pack) {
    return {pack["name"].As<LocIDs>(),         pack["type"].As<CardPackTypes>(),
            pack["currency"].As<Currency>(),   pack["cost"].As<int>(),
            pack["cards"].As<int>(),           ReadByRarity(pack["odds"]),
            pack["rankTwoPercent"].As<float>()};
}

// The two bonus numbers become entries 0 and 1 of bonusItems.currencyCounts, which
// GetCurrencyCount indexes by Currency, so their order here must match that enum.
PremiumPack ReadPremiumPack(const Data& pack) {
    return {.packName = pack["name"].As<LocIDs>(),
            .type = pack["type"].As<PremiumPackTypes>(),
            .storeID = pack["product"].As<PurchaseTypes>(),
            .playerPrefsID = pack["boughtKey"].As<std::string>(),
            .singlePurchase = pack["singlePurchase"].As<bool>(),
            .coinsRecieved = pack["coins"].As<int>(),
            .gemsRecieved = pack["gems"].As<int>(),
            .normalCardPacksRecieved = pack["basicPacks"].As<int>(),
            .superCardPacksRecieved = pack["superPacks"].As<int>(),
            .cardRarityCounts = ReadByRarity(pack["units"]),
            .bonusItems = {{pack["bonusCoins"].As<int>(), pack["bonusGems"].As<int>()}}};
}

AnimalRewardContainer ReadBundleUnits(const Data& units) {
    return {units["kind"].As<Animals>(), units["rank"].As<int>(), units["count"].As<int>()};
}

FppBundle ReadBundle(const Data& bundle) {
    return {bundle["type"].As<FppBundleTypes>(), bundle["name"].As<LocIDs>(), bundle["product"].As<PurchaseTypes>(),
            ReadAll(bundle["units"], ReadBundleUnits), bundle["picture"].As<std::string>()};
}

StoreRewardIncreaseStage ReadStage(const Data& stage) {
    return {stage["cardsBought"].As<int>(), stage["extra"].As<int>()};
}

}  // namespace

// Works on a copy, so the counts from the file survive for the next call. With {10, 4, 1} in the
// file and remote answers of -1, 6 and 0, the result is {10, 6, 0}. There are three remote keys,
// and at() throws if the file lists a fourth rarity.
std::vector<int> StoreChest::UnitsByRarity() const {
    constexpr std::array remoteKeys = {"ChestCommonCards", "ChestRareCards", "ChestLegendaryCards"};
    std::vector<int> units = numberOfChestByRarity;
    for (int rarity = 0; rarity < Count(units); ++rarity) {
        const int remote = RemoteSettingsManager::GetCompositeInt(remoteKeys.at(rarity), ToInt(type));
        // A negative answer keeps the file's count, while 0 is a real override that takes the
        // rarity out of the chest.
        if (remote >= 0) units[rarity] = remote;
    }
    return units;
}

// Rolls afresh on each call, so the cards of one pack can differ in rank.
int CardPack::DrawRank() const {
    return chanceForRankTwo >= static_cast<float>(Random::Range(0, Global::hundredPercent)) ? 2 : 1;
}

// A currency beyond the end of the list counts as 0, so a pack without bonus items needs no
// special case.
int IAPContents::GetCurrencyCount(Currency currency) const {
    return HasIndex(currencyCounts, ToInt(currency)) ? currencyCounts[ToInt(currency)] : 0;
}

StoreCatalogue StoreCatalogue::Load() {
    const Data file = Data::Load("economy/store.json");
    StoreCatalogue catalogue{
        .chests = ReadAll(file["chests"], ReadChest),
        .coinPacks = ReadAll(file["coinPacks"], ReadCoinPack),
        .gemPacks = ReadAll(file["gemPacks"], ReadGemPack),
        .premiumPacks = ReadAll(file["premiumPacks"], ReadPremiumPack),
        .cardPacks = ReadAll(file["cardPacks"], ReadCardPack),
        .unitPacks = ReadAll(file["bundles"], ReadBundle),
        .featuredAnimalPrices = ReadByRarity(file["unitPrices"]["dailyDeal"]),
        .newAnimalPrices = ReadByRarity(file["unitPrices"]["newRelease"]),
        .luckyBoostPrices = ReadByRarity(file["unitPrices"]["luckyBoost"]),
        .stableExpansionCost = file["stableExpansion"]["gems"].As<int>(),
        .stableExpansionSlotsGiven = file["stableExpansion"]["places"].As<int>(),
        .maxAdWatches = file["freeCoins"]["adverts"].As<int>(),
        .hoursBetweenAdWatchRefresh = file["freeCoins"]["hours"].As<int>(),
        .storeAdCoinIncreaseStages = ReadAll(file["freeCoins"]["stages"], ReadStage),
        .coinsForVIP = file["dailyRewardCoins"].As<int>(),
        .premiumPackBonusStartLevel = file["premiumBonusLevels"][0].As<int>(),
        .premiumPackBonusEndLevel = file["premiumBonusLevels"][1].As<int>(),
    };
    // The saved offer is a position in this list, and is compared with types.
    for (int i = 0; i < Count(catalogue.unitPacks); ++i) {
        // Position i must hold the type with value i. In the order Spartan, Space, Military,
        // position 1 would hold Space, and the entry at fault is the one reported.
        if (ToInt(catalogue.unitPacks[i].bundleType) != i)
            file["bundles"][i].Fail("bundles stand in the order of their types");
    }
    return catalogue;
}
