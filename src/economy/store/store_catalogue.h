#pragma once

#include <string>
#include <vector>

#include "army/animal_reward_container.h"
#include "army/card_pack_types.h"
#include "army/chest_types.h"
#include "army/currency.h"
#include "economy/store/purchase_types.h"
#include "engine/widgets/sprite.h"

enum class LocIDs;

// FPP, the first-purchase pack, is the starter pack.
NAMED_ENUM(PremiumPackTypes, FPP, PremiumPack);
NAMED_ENUM(FppBundleTypes, Spartan, Military, Space);

// The records of what the store sells. A list of three goes by AnimalRarity; costAsString is the purchase service's
// price, which StoreInfo fills in.

struct StoreChest {
    std::vector<int> UnitsByRarity() const;  // Once the remote settings have had their say.

    LocIDs nameID{};
    ChestTypes type{};
    Sprite chestSprite;
    PurchaseTypes storeID{};
    int ranksRecieved = 1;
    std::vector<int> numberOfChestByRarity;
    std::string costAsString;
};

struct CoinPack {
    std::string itemID;
    int numberOfGemsPaid = 0;
    int numberOfCoinsRecieved = 0;
};

struct GemPack {
    PurchaseTypes storeID{};
    int numberOfGemsRecieved = 0;
    std::string costAsString;
};

struct CardPack {
    int DrawRank() const;  // Of one of its cards.

    LocIDs name{};
    CardPackTypes type{};
    Currency costType{};
    int cost = 0;
    int cardsRecieved = 0;
    std::vector<int> rarityOdds;
    float chanceForRankTwo = 0.0f;  // Percent.
};

struct IAPContents {
    int GetCurrencyCount(Currency currency) const;
    // The kinds given: none, since the store manager grants all goods.
    static std::vector<int> Award(std::string_view /*remoteKey*/) { return {}; }

    std::vector<int> currencyCounts;  // By Currency.
};

struct PremiumPack {
    LocIDs packName{};
    PremiumPackTypes type{};
    PurchaseTypes storeID{};
    std::string playerPrefsID;  // The saved key that is 1 once a single-purchase pack has been bought.
    bool singlePurchase = true;
    int coinsRecieved = 0;
    int gemsRecieved = 0;
    int normalCardPacksRecieved = 0;
    int superCardPacksRecieved = 0;
    std::vector<int> cardRarityCounts;
    IAPContents bonusItems;  // On top, during the premium pack's bonus levels.
    std::string costAsString;
};

struct FppBundle {
    FppBundleTypes bundleType{};
    LocIDs packName{};
    PurchaseTypes storeID{};
    std::vector<AnimalRewardContainer> animalRewards;
    Sprite menuIcon;
    std::string costAsString;
};

struct StoreRewardIncreaseStage {
    int totalCardsPurchased = 0;
    int totalCoinsAdded = 0;
};

// Everything on sale, as economy/store.json has it.
struct StoreCatalogue {
    static StoreCatalogue Load();

    std::vector<StoreChest> chests;
    std::vector<CoinPack> coinPacks;
    std::vector<GemPack> gemPacks;
    std::vector<PremiumPack> premiumPacks;  // The starter pack, then the premium pack.
    std::vector<CardPack> cardPacks;
    std::vector<FppBundle> unitPacks;  // By FppBundleTypes.

    // In gems.
    std::vector<int> featuredAnimalPrices;
    std::vector<int> newAnimalPrices;
    std::vector<int> luckyBoostPrices;
    int stableExpansionCost = 0;
    int stableExpansionSlotsGiven = 0;

    int maxAdWatches = 0;
    int hoursBetweenAdWatchRefresh = 0;
    std::vector<StoreRewardIncreaseStage> storeAdCoinIncreaseStages;

    int coinsForVIP = 0;
    int gemsForVIP = 0;
    int premiumPackBonusStartLevel = 0;
    int premiumPackBonusEndLevel = 0;  // The first level index without the bonus.
};
