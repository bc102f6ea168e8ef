#pragma once

#include <string_view>

#include "army/levels/level.h"
#include "economy/rewards/currency_placement.h"
#include "engine/scene/component.h"

// The player's wallet: currencies, chests, and the rewards of the battle in progress, which wait for its end. All
// earning and spending passes through here to be saved, reported, sounded and shown.
class InventoryManager final : public Component {
public:
    static constexpr int NumberOfCurrenies = EnumCount<Currency>();
    static constexpr int NumberOfChestTypes = EnumCount<ChestTypes>();

    void Initialise();  // Only the first call counts.

    int GetAmountOfCurrency(Currency currency) const { return currencies.at(ToInt(currency)); }
    void AddToCurrencies(int amount, Currency currency, CurrencyPlacement placement = CurrencyPlacement::none,
                         bool updateOnScreen = true, std::string_view audioToPlay = "", bool delayAnalytics = false);
    // False, with the mini store on offer, when the player has too little.
    bool RemoveFromCurrencies(int amount, Currency currency, CurrencyPlacement placement = CurrencyPlacement::none);
    bool HasEnoughCurrency(int amount, Currency currency, bool showPopupIfEmpty = true);
    void OpenMiniStore(Currency currency);
    void UpdateCurrenciesInSaveManager(Currency currency) const;
    void PlayCurrencyGetSound(Currency currency) const;
    // Reports an earning to analytics.
    void AddToLifetimeCurrency(int amount, Currency currency, CurrencyPlacement placement = CurrencyPlacement::none);
    Routine DelayedAddToLifetimeCurrency(int amount, Currency currency,
                                         CurrencyPlacement placement = CurrencyPlacement::none);

    int GetAmountOfChests(ChestTypes type) const { return chests.at(ToInt(type)); }
    void AddToChests(int amount, ChestTypes type);  // The first chest of a type starts its timer.
    bool RemoveFromChests(int amount, ChestTypes type);
    bool HasEnoughChests(int amount, ChestTypes type) const { return GetAmountOfChests(type) >= amount; }
    void UpdateChestInSaveManager(ChestTypes type) const;

    int GetRewardsThisRound(Currency currency) const { return rewardsThisRound.at(ToInt(currency)); }
    void AddToRewardsThisRound(int amount, Currency currency, bool showRewards);
    void TripleRewardsThisRound();  // The coins only.
    // Moves the round's rewards into the wallet, as earnings of this level.
    void EndRound(const LevelPtr& level = nullptr);

    // Raised by the currency bar whenever it shows new amounts.
    Event<> onUpdateCurrencies;

private:
    CurrencyAmounts currencies{};
    ChestAmounts chests{};
    CurrencyAmounts rewardsThisRound{};
    bool hasInitialised = false;
};
