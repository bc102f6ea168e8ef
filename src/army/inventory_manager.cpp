/*
 * Holds the player's currencies and chests in memory and writes each change through to the save.
 * Initialise must load the saved amounts before anything is added or spent, or the first change
 * would overwrite them. Adding and removing currency both update the amount, save it and report it
 * to analytics, with a sound and a refresh of the bar. Battle rewards gather separately in
 * rewardsThisRound, which is not saved, until EndRound pays them in through AddToCurrencies.
 */
#include "army/inventory_manager.h"

#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/ui_mini_store.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "screens/bars/ui_currency_panel.h"
#include "screens/battle/ui_hud.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

// Where a currency is saved, and what is heard when it comes in or goes out.
struct CurrencyInfo {
    SavedInts slot;
    std::string_view getSound;
    std::string_view loseSound;
};

// By Currency.
constexpr std::array<CurrencyInfo, InventoryManager::NumberOfCurrenies> currencyInfos{{
    {SavedInts::Coins, "UI_CoinsGet", "UI_CoinsSpend"},
    {SavedInts::Gems, "UI_GemsGet", "UI_GemsSpend"},
    {SavedInts::StableExpansion, "UI_Reward", ""},
}};

// Rows are found by the enum's number, so the table must keep the order of Currency; with two rows
// swapped, each amount would be saved in the other's slot.
const CurrencyInfo& InfoOf(Currency currency) { return currencyInfos.at(ToInt(currency)); }

// Chests from the store are opened at once, so there is nothing of them to save.
std::optional<SavedInts> SlotOf(ChestTypes type) {
    if (type == ChestTypes::BasicChest) return SavedInts::BasicChests;
    if (type == ChestTypes::EpicChest) return SavedInts::EpicChests;
    return std::nullopt;
}

// A challenge level counts as one even if it has a boss. Without a level, the earnings go down as
// campaign ones.
CurrencyPlacement PlacementOf(const LevelPtr& level) {
    if (level && level->challengeLevel != ChallengeLevel::None) return CurrencyPlacement::challengeLevel;
    return level && level->hasBoss ? CurrencyPlacement::bossBattle : CurrencyPlacement::campaignLevel;
}

void RefreshCurrencyBar() {
    if (const auto bar = MasterManager::UIManager().currencyPanel) bar->UpdateCurrencyOnScreen();
}

// Sends "coinsEarned", "gemsSpent" and their like.
void SendChange(Currency currency, std::string_view change, int amount, CurrencyPlacement placement) {
    // Leaving here for StableExpansion is what lets the line below take anything but coins to be
    // gems.
    if (currency == Currency::StableExpansion) return;
    AnalyticsManager::SendAnalyticsEvent(fmt::format("{}{}", currency == Currency::Coins ? "coins" : "gems", change),
                                         {{"itemAmount", amount}, {"placementId", placement}});
}

void SendLifetimeEarnings() {
    // Both events depend on remote switches, so nothing is sent until the settings have arrived.
    if (MasterManager::Quitting() || !RemoteSettingsManager::Initialised()) return;
    if (RemoteSettingsManager::GetBool("SendLifetimeGemsEarnedEvent")) {
        AnalyticsManager::SendLifetimeCurrencyEarnedPlacementsEvent(Currency::Gems);
    }
    if (RemoteSettingsManager::GetBool("SendLifetimeCoinsEarnedEvent")) {
        AnalyticsManager::SendLifetimeCurrencyEarnedPlacementsEvent(Currency::Coins);
    }
}

}  // namespace

void InventoryManager::Initialise() {
    // Loading again would put the saved amounts over the ones in memory.
    if (hasInitialised) return;
    SaveManager& save = MasterManager::SaveManager();
    // Nothing that the game does goes below zero, so a saved amount below it is damage, and reads as nothing.
    const auto read = [&save](SavedInts slot) {
        // A saved -20 is read as 0 and the slot is corrected too, so the warning does not return
        // at the next start.
        const int amount = save.GetInt(slot);
        if (amount >= 0) return amount;
        Log::Warning("The saved {} was {}, and is now 0", EnumName(slot), amount);
        save.SetInt(slot, 0);
        return 0;
    };
    for (const Currency currency : EnumValues<Currency>()) currencies.at(ToInt(currency)) = read(InfoOf(currency).slot);
    for (const ChestTypes type : EnumValues<ChestTypes>()) {
        // Types without a slot start at none each time.
        if (const auto slot = SlotOf(type)) chests.at(ToInt(type)) = read(*slot);
    }
    RefreshCurrencyBar();
    hasInitialised = true;
}

void InventoryManager::AddToCurrencies(int amount, Currency currency, CurrencyPlacement placement, bool updateOnScreen,
                                       std::string_view audioToPlay, bool delayAnalytics) {
    // EndRound passes every currency through here, including those that earned nothing, and they
    // must not sound or be reported.
    if (amount == 0) return;
    // Stops at the largest int; wrapping round would save a negative amount, which Initialise
    // reads as 0.
    currencies.at(ToInt(currency)) = SaturatingAdd(GetAmountOfCurrency(currency), amount);
    if (delayAnalytics) {
        StartRoutine(DelayedAddToLifetimeCurrency(amount, currency, placement));
    } else {
        AddToLifetimeCurrency(amount, currency, placement);
    }
    UpdateCurrenciesInSaveManager(currency);

    // With updateOnScreen off the sound is skipped as well, though the amount is already saved.
    if (!updateOnScreen || MasterManager::Quitting()) return;
    Audio::Play(audioToPlay.empty() ? InfoOf(currency).getSound : audioToPlay);
    RefreshCurrencyBar();
}

// Takes all or nothing: with 50 coins and a price of 80, the 50 stay and the mini store may open.
bool InventoryManager::RemoveFromCurrencies(int amount, Currency currency, CurrencyPlacement placement) {
    if (!HasEnoughCurrency(amount, currency)) return false;
    currencies.at(ToInt(currency)) -= amount;
    UpdateCurrenciesInSaveManager(currency);
    Audio::Play(InfoOf(currency).loseSound);
    RefreshCurrencyBar();
    SendChange(currency, "Spent", amount, placement);
    AnalyticsManager::AddToLifetimeCurrencyPlacementSpent(currency, placement, amount);
    return true;
}

// More than a question by default: falling short can open the store and play a sound. Pass false
// for showPopupIfEmpty just to ask.
bool InventoryManager::HasEnoughCurrency(int amount, Currency currency, bool showPopupIfEmpty) {
    if (GetAmountOfCurrency(currency) >= amount) return true;
    // Until the popups are registered there is no store to offer, and nothing to sound for.
    const bool popupsReady = static_cast<bool>(PopupManager::GetPopup(PopupIDs::MiniStore));
    if (showPopupIfEmpty && currency != Currency::StableExpansion && popupsReady) {
        OpenMiniStore(currency);
        Audio::Play("SFX_FriendlyDeath");
    }
    return false;
}

// Does nothing if the popup is not registered or carries no store.
void InventoryManager::OpenMiniStore(Currency currency) {
    const Ref<Popup> popup = PopupManager::GetPopup(PopupIDs::MiniStore);
    const Ref<UI_MiniStore> store = popup ? popup->GetNode().Get<UI_MiniStore>() : nullptr;
    if (!store) return;
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::MiniStore}, false);
    store->SetInfo(currency);
}

void InventoryManager::UpdateCurrenciesInSaveManager(Currency currency) const {
    MasterManager::SaveManager().SetInt(InfoOf(currency).slot, GetAmountOfCurrency(currency), true);
}

void InventoryManager::PlayCurrencyGetSound(Currency currency) const { Audio::Play(InfoOf(currency).getSound); }

// Leaves the wallet alone. StableExpansion has no lifetime total or event here, but is still
// counted by placement.
void InventoryManager::AddToLifetimeCurrency(int amount, Currency currency, CurrencyPlacement placement) {
    if (currency == Currency::Coins) AnalyticsManager::AddToLifetimeCoins(amount);
    if (currency == Currency::Gems) AnalyticsManager::AddToLifetimeGems(amount);
    SendChange(currency, "Earned", amount, placement);
    AnalyticsManager::AddToLifetimeCurrencyPlacementEarned(currency, placement, amount);
}

// Only the report waits for the next frame; the wallet and the save are updated before then. The
// arguments are taken by value, so they outlast the caller.
Routine InventoryManager::DelayedAddToLifetimeCurrency(int amount, Currency currency, CurrencyPlacement placement) {
    co_await NextFrame();
    AddToLifetimeCurrency(amount, currency, placement);
}

void InventoryManager::AddToChests(int amount, ChestTypes type) {
    if (amount == 0) return;
    // Asked before the amount is added, since afterwards the count would no longer show that this
    // was the first.
    if (GetAmountOfChests(type) == 0) MasterManager::RewardsManager().StartNewChest(type);
    chests.at(ToInt(type)) = SaturatingAdd(GetAmountOfChests(type), amount);
    UpdateChestInSaveManager(type);
}

// Having too few simply returns false; unlike currencies, chests bring up no store.
bool InventoryManager::RemoveFromChests(int amount, ChestTypes type) {
    if (!HasEnoughChests(amount, type)) return false;
    chests.at(ToInt(type)) -= amount;
    UpdateChestInSaveManager(type);
    return true;
}

void InventoryManager::UpdateChestInSaveManager(ChestTypes type) const {
    // For a type without a slot, the count lives in memory only.
    if (const auto slot = SlotOf(type)) MasterManager::SaveManager().SetInt(*slot, GetAmountOfChests(type));
}

// The sound plays even when showRewards is false, which only holds back the HUD.
void InventoryManager::AddToRewardsThisRound(int amount, Currency currency, bool showRewards) {
    if (amount == 0) return;
    rewardsThisRound.at(ToInt(currency)) = SaturatingAdd(GetRewardsThisRound(currency), amount);
    PlayCurrencyGetSound(currency);
    if (showRewards && PanelManager::IsPanelEnabled(PanelID::HUD)) MasterManager::UIManager().uiHud->UpdateCoins();
}

// Must come before EndRound, which empties these amounts. The product is formed as a double, where
// three times any int fits exactly: 40 becomes 120.
void InventoryManager::TripleRewardsThisRound() {
    int& coins = rewardsThisRound.at(ToInt(Currency::Coins));
    coins = TruncToInt(3.0 * coins);
}

void InventoryManager::EndRound(const LevelPtr& level) {
    // Paying into a wallet that was not loaded would save the rewards alone in place of what the
    // player had.
    if (!hasInitialised) {
        Log::Info("[InventoryManager] InventoryManager has not been initialised from EndRound(), doing so now");
        Initialise();
    }
    for (const Currency currency : EnumValues<Currency>()) {
        // Each amount is set to 0 as it is taken, so ending the round twice pays once.
        AddToCurrencies(std::exchange(rewardsThisRound.at(ToInt(currency)), 0), currency, PlacementOf(level));
    }
    // Sent last, so that the lifetime totals include this round.
    SendLifetimeEarnings();
}
