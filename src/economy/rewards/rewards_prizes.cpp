/*
 * Pays out the VIP reward, the ticket track, the wheel and the offerwall gems, and shows the
 * player much of what came in. Progress is kept in the save: the next VIP time, the ticket step,
 * the spins with their refresh time, and the offerwall gems still to be announced. Units go to the
 * army, currency and chests to the wallet. GetSpinWheelReward hands over a prize but does not
 * count the spin, which is left to IncrementSpinWheelSpins.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/rewards/screens/ui_new_card.h"
#include "economy/rewards/screens/ui_popup_generic_reward.h"
#include "economy/store/store_info.h"
#include "economy/wheel/spin_wheel_reward.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "screens/bars/ui_currency_panel.h"
#include "services/analytics/analytics_manager.h"
#include "ui/global_icons.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view wheelSource = "spinWheelReward";

SaveManager& Saved() { return MasterManager::SaveManager(); }
InventoryManager& Wallet() { return MasterManager::InventoryManager(); }

void GiveAndShowUnit(int id, int rank) {
    if (!PanelManager::IsPanelEnabled(PanelID::NewCard)) PanelManager::EnablePanel(PanelID::NewCard);
    const int armyID = MasterManager::ArmyManager().AddToArmy(id, rank, true);
    if (const UnitData* unit = MasterManager::AnimalsContainer().GetAnimalUnit(id)) {
        MasterManager::UIManager().newCard->UpdateCurrentAnimal(*unit, false, armyID, rank);
    }
}

TransactionItems GiveWheelUnit(const SpinWheelReward& reward) {
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    const int id = catalogue.GetUnlockedAnimalOfRarity(reward.animalRarity, false, true);
    const UnitData* unit = catalogue.FindAnimal(id);
    // Checked before anything is given, so an unknown id leaves the army and the panel untouched
    // and returns an empty prize for the analytics event.
    if (!unit) {
        Log::Error("Animal with unit id {} does not exist. Skipping reward.", id);
        return TransactionItems();
    }
    GiveAndShowUnit(id, Clamp(reward.animalRank, 1, Global::maxRank));
    Audio::Play("UI_In2");
    AnalyticsManager::SendItemReceivedEvent(AnalyticsRewardType::Units, 1, wheelSource);
    return TransactionItems().Units(EnumName(unit->animalEnum));
}

TransactionItems GiveWheelCurrency(const SpinWheelReward& reward) {
    const int amount = reward.CurrencyAmount();
    const bool coins = reward.currencyType == Currency::Coins;
    Wallet().AddToCurrencies(amount, reward.currencyType, CurrencyPlacement::spinWheel, true, "UI_TripleReward");
    RewardsManager::ShowRewardsPopup(coins ? 0 : 1, amount);
    AnalyticsManager::SendItemReceivedEvent(coins ? AnalyticsRewardType::Coins : AnalyticsRewardType::Gems, amount,
                                            wheelSource);
    return coins ? TransactionItems().Coins(amount) : TransactionItems().Gems(amount);
}

}  // namespace

bool RewardsManager::TimeToGetPremiumRewards() const {
    return Saved().GetDate(SavedStrings::NextVIPRewardTime) <= Time::LocalNow();
}

void RewardsManager::CollectVIPRewards() {
    if (!TimeToGetPremiumRewards()) return;
    // The next time counts from the collection and not from when it fell due: due at 09:00 and
    // collected at 15:00, it runs from 15:00. Missed periods are not made up.
    Saved().SetString(SavedStrings::NextVIPRewardTime, Time::LocalNow().AddHours(Global::dayInHours).ToText(), true);
    const StoreInfo& store = MasterManager::StoreInfo();
    Wallet().AddToCurrencies(store.coinsForVIP, Currency::Coins, CurrencyPlacement::vipRewards);
    Wallet().AddToCurrencies(store.gemsForVIP, Currency::Gems, CurrencyPlacement::vipRewards);
}

std::optional<TicketRewardItem> RewardsManager::GetNextTicketReward() const {
    // The number of rewards claimed is also the index of the next one: after 3 claims it is item
    // 3, the fourth. Past the end of the list there is none.
    const int step = Saved().GetInt(SavedInts::MissionRewardsClaimed);
    return HasIndex(GetTicketRewards(), step) ? std::optional(GetTicketRewards()[step]) : std::nullopt;
}

void RewardsManager::ClaimTicketReward(const std::optional<TicketRewardItem>& reward) {
    // Moves the track on before paying, so from here GetNextTicketReward already gives the
    // following item.
    Saved().SetInt(SavedInts::MissionRewardsClaimed,
                   SaturatingAdd(Saved().GetInt(SavedInts::MissionRewardsClaimed), 1));
    if (!reward) {
        Log::Error("Attempted to claim null mission reward.");
        return;
    }
    switch (reward->reward) {
        // Draws without BuyCard, which would count a purchase and raise the price of the next
        // card.
        case RewardTypes::Card: GiveAndShowUnit(GetAnimalFromCardDeck(), 1); break;
        case RewardTypes::Chest: Wallet().AddToChests(1, reward->chestType); break;
        case RewardTypes::CardPack:
            if (const CardPack* pack = MasterManager::StoreInfo().GetCardPack(reward->cardPackType)) {
                // OpenCardPack also records the pack, which is what lets TryEnableOpeningPackPanel
                // open the panel below. The rank is drawn anew for each card.
                for (const int id : OpenCardPack(pack->cardsRecieved, pack->rarityOdds, pack->type)) {
                    MasterManager::ArmyManager().AddToArmy(id, pack->DrawRank(), true);
                }
                TryEnableOpeningPackPanel();
            }
            break;
        case RewardTypes::Currency:
            Wallet().AddToCurrencies(reward->currencyAmount, reward->currencyType, CurrencyPlacement::dailyMission);
            break;
    }
}

int RewardsManager::SpinWheelSpins() const { return Saved().GetInt(SavedInts::SpinWheelSpinsToday); }

DateTime RewardsManager::SpinWheelRefreshTime() const { return Saved().GetDate(SavedStrings::SpinWheelRefreshTime); }

void RewardsManager::IncrementSpinWheelSpins() {
    // Must be tested before the count goes up, as the first spin of a cycle fixes when the next
    // cycle can start.
    if (SpinWheelSpins() == 0) SetSpinWheelRefreshTime();
    Saved().SetInt(SavedInts::SpinWheelSpinsToday, SaturatingAdd(SpinWheelSpins(), 1));
}

void RewardsManager::SetSpinWheelRefreshTime() {
    Saved().SetString(SavedStrings::SpinWheelRefreshTime, Time::LocalNow().AddDays(1).ToText(), true);
}

void RewardsManager::SetSpinsWheelSpins(int value) {
    Saved().SetInt(SavedInts::SpinWheelSpinsToday, value);
    Saved().SaveToPlayerPrefs();
}

void RewardsManager::UpdateSpinWheel() {
    // Both conditions must hold. With 5 spins a day and 3 used, the count stays at 3 even after
    // the refresh time; the last 2 can still be spun, and the reset follows once the count is 5.
    if (!CanSpinWheel() && SpinWheelRefreshTime() <= Time::LocalNow()) SetSpinsWheelSpins(0);
}

void RewardsManager::GetSpinWheelReward(const SpinWheelReward& reward) {
    // The prize is given first because the event reports what was really handed over.
    const TransactionItems prize =
        reward.rewardType == SpinWheelRewardType::Animal ? GiveWheelUnit(reward) : GiveWheelCurrency(reward);
    AnalyticsManager::SendAnalyticsEvent(wheelSource, "TRADE", prize, TransactionItems().RewardedAdWatch());
}

void RewardsManager::ShowRewardsPopup(int reward, int amount) {
    // The clamp below keeps an out-of-range reward on the nearest picture, and needs the list to
    // hold at least one.
    const std::vector<Sprite>& pictures = Global::globalIcons().currencyIcons;
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::GenericReward,
                                      .titleLocID = LocIDs::You_Found,
                                      .popupImage = pictures.at(Clamp(reward, 0, Count(pictures) - 1)),
                                      .buttonTexts = {LocIDs::Confirm_Ok}});
    const Ref<Popup> popup = PopupManager::GetPopup(PopupIDs::GenericReward);
    if (const auto screen = popup ? popup->GetNode().Get<UI_PopupGenericReward>() : nullptr)
        screen->SetReward(reward, amount);
}

int RewardsManager::OfferwallRewardsQueue() const { return Saved().GetInt(SavedInts::OfferwallRewardsQueue); }

void RewardsManager::GiveOfferwallReward(int credits) {
    if (credits <= 0) return;
    Log::Info("Adding offerwall rewards to inventory: {}", credits);
    // The wallet has the gems at once, but the amount on screen waits for the claim to update it.
    Wallet().AddToCurrencies(credits, Currency::Gems, CurrencyPlacement::none, /*updateOnScreen=*/false);
    // Payouts add up until they are announced: 50 and then 30 leave 80 in the queue.
    Saved().SetInt(SavedInts::OfferwallRewardsQueue, SaturatingAdd(OfferwallRewardsQueue(), credits));

    // Elsewhere no popup is raised, and the queue keeps the amount until ShowOfferwallCreditsPopup
    // is called.
    if (PanelManager::IsPanelEnabledCheckAll(PanelID::Store) ||
        PanelManager::IsPanelEnabledCheckAll(PanelID::MainMenu) || PopupManager::IsPopupActive(PopupIDs::MiniStore)) {
        ShowOfferwallCreditsPopup();
    }
}

void RewardsManager::ShowOfferwallCreditsPopup() {
    if (OfferwallRewardsQueue() <= 0) return;
    const Action claim = [self = Ref(this)] {
        // Claiming only ends the announcement, as GiveOfferwallReward has already added the gems.
        // The whole queue goes at once, including what came in while the popup was open.
        self->ClearOfferwallRewardQueue();
        MasterManager::UIManager().currencyPanel->UpdateCurrencyOnScreen();
        Wallet().PlayCurrencyGetSound(Currency::Gems);
    };
    PopupManager::ShowOrEnqueuePopup(
        {.popupID = PopupIDs::OfferwallRewards, .buttonTexts = {LocIDs::Claim}, .buttonCallbacks = {claim}},
        /*allowDuplicate=*/false);
}

void RewardsManager::ClearOfferwallRewardQueue() { Saved().SetInt(SavedInts::OfferwallRewardsQueue, 0); }
