/*
 * Adds to the player's lifetime totals and hands them back as event parameters. A total is a
 * Counter bound to a saved key; those split by placement are built when needed from currency,
 * direction and placement. Coin and gem totals grow only while analytics may be sent, whereas
 * chests, animals, cards and watched adverts are counted regardless. LifetimeCounters reads
 * everything afresh for each event that carries the default values.
 */
#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "services/analytics/analytics_manager.h"

// The counters are kept in the saved game and nowhere else, so they are right whenever they are asked for.

namespace {

// Holds only a key and a starting value, so copies are interchangeable and a const Add can still
// change the saved number.
struct Counter {
    int Value() const { return ExtendedPlayerPrefs::GetInt(key, initial); }
    // Saturates instead of overflowing. On a key not yet saved it builds on the initial value:
    // adding 2 to animalsUnlocked first stores 3.
    void Add(int amount) const { ExtendedPlayerPrefs::SetInt(key, SaturatingAdd(Value(), amount)); }

    std::string key;
    int initial = 0;
};

// These keys name saved data, so changing one would start its total again from the initial value.
const Counter basicChestsOpened{"BasicChestsOpened"};
const Counter epicChestsOpened{"EpicChestsOpened"};
const Counter animalsUnlocked{"AnimalsUnlocked", 1};
const Counter animalCardsBought{"CardsBought"};
const Counter rvsWatched{"RewardedVideosWatched"};
const Counter lifetimeCoins{"LifetimeCoins"};
const Counter lifetimeGems{"LifetimeGems"};

bool HasMadeAPurchase() { return ExtendedPlayerPrefs::GetInt("HasMadeAPurchase") == 1; }

Counter PlacementCounter(Currency currency, std::string_view direction, CurrencyPlacement placement) {
    // Direction is part of the key, so earned and spent amounts never mix. The enums' printed
    // names are too, and altering those would detach the saved totals.
    return {fmt::format("Lifetime{}{}_{}", currency, direction, placement)};
}

// Currencies other than coins and gems are dropped silently by the placement totals.
bool IsCounted(Currency currency) {
    return AnalyticsManager::CanSendAnalytics() && (currency == Currency::Coins || currency == Currency::Gems);
}

}  // namespace

void AnalyticsManager::SetPurchaseMade() {
    // The flag only ever goes from unset to 1, so repeat purchases write and log nothing.
    if (HasMadeAPurchase()) return;
    ExtendedPlayerPrefs::SetInt("HasMadeAPurchase", 1);
    Log::Info("[AnalyticsManager] HasMadePurchase set to true.");
}

void AnalyticsManager::AddToBasicChestsOpened(int val) { basicChestsOpened.Add(val); }
void AnalyticsManager::AddToEpicChestsOpened(int val) { epicChestsOpened.Add(val); }
void AnalyticsManager::AddToAnimalsUnlocked(int val) { animalsUnlocked.Add(val); }
void AnalyticsManager::AddToTotalCardsBought(int val) { animalCardsBought.Add(val); }
void AnalyticsManager::AddToRVsWatched(int val) { rvsWatched.Add(val); }

void AnalyticsManager::AddToLifetimeCoins(int val) {
    if (CanSendAnalytics()) lifetimeCoins.Add(val);
}

void AnalyticsManager::AddToLifetimeGems(int val) {
    if (CanSendAnalytics()) lifetimeGems.Add(val);
}

void AnalyticsManager::AddToLifetimeCurrencyPlacementEarned(Currency currency, CurrencyPlacement placement,
                                                            int amount) {
    if (IsCounted(currency)) PlacementCounter(currency, "Earned", placement).Add(amount);
}

void AnalyticsManager::AddToLifetimeCurrencyPlacementSpent(Currency currency, CurrencyPlacement placement, int amount) {
    if (IsCounted(currency)) PlacementCounter(currency, "Spent", placement).Add(amount);
}

int AnalyticsManager::LifetimeEarned(Currency currency, CurrencyPlacement placement) {
    // Needs no IsCounted check: a total that was never added to reads as 0.
    return PlacementCounter(currency, "Earned", placement).Value();
}

Parameters AnalyticsManager::LifetimeCounters() {
    // Parameter names are separate from the saved keys, for example totalCardsBought is stored
    // under CardsBought, so match them by counter and not by name.
    return {{"basicChestsOpened", basicChestsOpened.Value()},
            {"epicChestsOpened", epicChestsOpened.Value()},
            {"animalsUnlocked", animalsUnlocked.Value()},
            {"totalCardsBought", animalCardsBought.Value()},
            {"isSpender", HasMadeAPurchase()},
            {"rewardedAdsWatched", rvsWatched.Value()},
            {"lifetimeCoins", lifetimeCoins.Value()},
            {"lifetimeGems", lifetimeGems.Value()}};
}
