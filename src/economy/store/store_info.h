#pragma once

#include <optional>

#include "army/catalogue/animal_rarity.h"
#include "economy/store/store_catalogue.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

// The store as it stands for this player: the catalogue with its prices filled in, the free coins that adverts pay,
// and the unit bundle that is on offer.
class StoreInfo final : public Component, public StoreCatalogue {
public:
    StoreInfo() : StoreCatalogue(Load()) {}

    void Initialise();
    // Where a purchase is being made, for analytics.
    static std::string_view GetActiveStore();

    const std::vector<StoreChest>& GetStoreChests() const { return chests; }
    const std::vector<CoinPack>& GetCoinPacks() const { return coinPacks; }
    const std::vector<GemPack>& GetGemPacks() const { return gemPacks; }
    const std::vector<CardPack>& GetCardPacks() const { return cardPacks; }
    const std::vector<PremiumPack>& GetPremiumPacks() const { return premiumPacks; }
    const std::vector<FppBundle>& GetFppPacks() const { return unitPacks; }
    // These two are null for what is not sold.
    const CardPack* GetCardPack(CardPackTypes type) const;
    const FppBundle* GetFppBundle(PurchaseTypes purchaseType) const;

    int GetFeaturedAnimalCost(AnimalRarity rarity, bool isNew) const;
    int GetLuckyBoostCost(AnimalRarity rarity) const;
    int GetStableExpandCost() const { return stableExpansionCost; }
    int GetStableSlotsGiven() const { return stableExpansionSlotsGiven; }
    int GetPremiumPackBonusStartLevel() const { return premiumPackBonusStartLevel; }
    int GetPremiumPackBonusEndLevel() const { return premiumPackBonusEndLevel; }
    bool PremiumPackBonusIsOn() const;

    // Raised when the purchase service's prices have replaced "Unavailable".
    Event<> pricesArrived;

    // Free coins: so many adverts in each period.

    bool HasAdToWatch() const { return adsWatched < maxAdWatches; }
    std::string AdsWatchedString() const;
    float FreeCoinTimeRemaining() const;  // Seconds; negative once the period is over.
    int WatchStoreAd();                   // The coins for the caller to grant; 0 when no advert was left.
    void ResetFreeCoinTimer();
    int GetStoreAdCoinRewards() const;
    int CoinsFromAdWatch() const { return GetStoreAdCoinRewards(); }
    int GetCurrentStoreCoinsRewardStage() const;

    // Unit bundles: each is offered once, until it is bought or its time is up.

    bool RefreshFppBundle();  // True when the offer has changed.
    // The position that RefreshFppBundle would put on offer now, found without changing or saving anything, so that
    // the screens that show the offer can be filled with it before the menu chooses it.
    int UpcomingFppBundle() const;
    DateTime UpcomingFppBundleEndTime() const;  // Of that offer, the same way.
    const FppBundle* GetCurrentFppBundle() const;
    int CurrentFppBundle() const { return currentFppBundle; }  // A position, or -1.
    void SetCurrentFppBundle(int position) { currentFppBundle = position; }
    DateTime FppBundleEndTime() const { return fppBundleEndTime; }  // Universal time.
    void SetCurrentFppBundleBought();

private:
    void LoadFreeCoins();
    void FillPrices();
    Routine AwaitPrices();
    static DateTime NewFppBundleEndTime();
    std::optional<int> DueFppBundle() const;  // What replaces the bundle on offer, or nothing while the offer stands.
    std::vector<int> SeenBundles() const;     // The current one among them.
    void SaveBundleOffer(const std::vector<int>& seen) const;

    int adsWatched = 0;
    DateTime adWatchStartTime;
    int currentFppBundle = -1;
    DateTime fppBundleEndTime;
};
