// The three ways to a new unit: buying a card, drawing again, and the lucky boost.

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/rewards/screens/ui_new_card.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/analytics/analytics_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// A common unit that was bought at the legendary price makes up for it in rank.
constexpr int consolationRank = 4;

// The id has to be one the catalogue knows, as the result is dereferenced here.
const UnitData& KindOf(int id) { return *MasterManager::AnimalsContainer().GetAnimalUnit(id); }

TransactionItems Cost(CurrencyAndType price) {
    // Gems are booked as gems, and any other currency as coins.
    return price.type == Currency::Gems ? TransactionItems().Gems(price.amount)
                                        : TransactionItems().Coins(price.amount);
}

// Books the unit as gained against what was spent. A reroll sends this alone, while ReportPurchase
// adds a purchase event and a received-item event.
void ReportTrade(std::string_view name, const UnitData& unit, const TransactionItems& spent,
                 const Parameters& parameters) {
    AnalyticsManager::SendAnalyticsEvent(name, "TRADE", TransactionItems().Units(EnumName(unit.animalEnum)), spent,
                                         parameters);
}

void ReportPurchase(std::string_view name, const UnitData& unit, CurrencyAndType price, const Parameters& parameters) {
    ReportTrade(name, unit, Cost(price), parameters);
    AnalyticsManager::SendInGamePurchaseEvent(name, 1, price.amount, price.type, true);
    AnalyticsManager::SendItemReceivedEvent(AnalyticsRewardType::Units, 1, name);
}

const UnitData& LuckyBoostUnit(AnimalRarity rarity) {
    const int offered = MasterManager::RewardsManager().LuckyBoostOffer(rarity);
    // A negative offer means that there is none to use, while 0 counts as a valid id. The
    // replacement is drawn for the same rarity, so the player still gets a unit for the price.
    if (offered >= 0) return KindOf(offered);
    Log::Error("Rewarded lucky boost card was invalid, choosing random replacement");
    return KindOf(RewardsManager::GetIapPoolUnit(rarity));
}

int LuckyBoostRank(AnimalRarity paidFor, const UnitData& unit) {
    // With odds of 0.25, a draw of 0.1 gives rank 2 and a draw of 0.6 gives rank 1. The draw is
    // made even when the next line overrides it.
    const bool ranksUp = Random::Fraction() < MasterManager::RewardsManager().GetLuckyBoostRankUpOdds(paidFor);
    if (paidFor == AnimalRarity::Legendary && unit.rarity == AnimalRarity::Normal) return consolationRank;
    return ranksUp ? 2 : 1;
}

}  // namespace

// Nothing here blocks a press on a card that costs too much: GetAnimalCard checks the coins
// itself.
void UI_BattlefieldSetUp::UpdateCardButton() const {
    const int price = MasterManager::RewardsManager().CurrentCostForCard();
    const bool affordable = MasterManager::InventoryManager().HasEnoughCurrency(price, Currency::Coins, false);
    cardButtonCost->SetNumber(price).SetColor(affordable ? baseTextColour : notEnoughCoinsColour);
    cardNotifier->SetActive(affordable);
    buyCardButton->SetBool("Inactive", !affordable);
}

void UI_BattlefieldSetUp::UpdateLuckyBoostProgress() const {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    const bool unlocked = MasterManager::LevelManager().CurrentCampaignLevelIndex() >= rewards.RerollUnlockLevel();
    const bool ready = unlocked && rewards.LuckyBoostReady();
    progressSliderRootObject->SetActive(unlocked);
    progressSlider->SetValue(rewards.LuckyBoostProgress());
    // The text takes its number from the slider, so that the two agree: 0.456 reads as 46.
    progressText->SetSubstituteValues(RoundToInt(progressSlider->Value() * 100.0f));
    luckyBoostButton->SetActive(ready);
    // The lucky boost takes the card button's place when it is ready. Until the buying guidance
    // has been seen, both can be hidden.
    cardButton->SetActive(!ready && seenBuyingFTUE);
}

void UI_BattlefieldSetUp::GetAnimalCard() {
    // All three refusals come before the first report, so a press that buys nothing leaves no
    // trace in the analytics or the wallet.
    if (!PanelManager::IsPanelEnabled(PanelID::BattlefieldSetUp)) return;
    if (StableIsFull()) return ShowExpandStablePopupFull();
    InventoryManager& wallet = MasterManager::InventoryManager();
    RewardsManager& rewards = MasterManager::RewardsManager();
    // Kept in a local, so the reports and the payment use one figure even if BuyCard changes the
    // current cost.
    const int price = rewards.CurrentCostForCard();
    if (!wallet.HasEnoughCurrency(price, Currency::Coins)) return;

    // Sent before the payment, because ReportCard reads the wallet and so records the balances the
    // player had beforehand. The other two ways keep the same order.
    ReportCard("card_purchased", price);
    const UnitData& unit = KindOf(rewards.BuyCard());
    ReportPurchase("cardBought", unit, {price, Currency::Coins}, {{"currentCardCost", price}});
    rewards.AddToLuckyBoostProgress();
    // Each bought card starts the ban list again, and PresentCard then adds the new unit. If unit
    // 7 is bought and a reroll gives 12, both are on the list.
    rewards.ClearRerollBanList();
    wallet.RemoveFromCurrencies(price, Currency::Coins, CurrencyPlacement::cardPurchase);
    // Comes after the payment, as it recolours the price from what is left in the wallet.
    PresentCard(unit, 1);
}

// The army keeps the unit that was shown before.
void UI_BattlefieldSetUp::RerollAnimalCard(bool fromAd) {
    RewardsManager& rewards = MasterManager::RewardsManager();
    const int price = rewards.CostForReroll();
    ReportCard("card_rerolled", price);
    // An advert pays in place of gems, yet the design event above carries the gem price in both
    // cases.
    if (!fromAd) MasterManager::InventoryManager().RemoveFromCurrencies(price, Currency::Gems);

    // Unlike a purchase, a reroll leaves the ban list to grow and adds nothing to the lucky boost
    // progress.
    const UnitData& unit = KindOf(rewards.BuyCard());
    ReportTrade("cardRerolled", unit, fromAd ? TransactionItems().RewardedAdWatch() : TransactionItems().Gems(price),
                {{"rerollCost", price}});
    PresentCard(unit, 1);
}

const UnitData& UI_BattlefieldSetUp::GetLuckyBoostCard(AnimalRarity rarity, CurrencyAndType price) {
    const std::string rarityName = ToLowerAscii(EnumName(rarity));
    ReportCard("card_lucky_boost", price.amount, ":" + rarityName);
    MasterManager::InventoryManager().RemoveFromCurrencies(price.amount, price.type, CurrencyPlacement::luckyFind);

    // The offer is read before ResetLuckyBoostProgress, and the reset comes before PresentCard,
    // which redraws the slider and chooses between the two buttons.
    const UnitData& unit = LuckyBoostUnit(rarity);
    ReportPurchase("cardLuckyBoost", unit, price, {{"animalRarity", rarityName}});
    MasterManager::RewardsManager().ResetLuckyBoostProgress();
    PresentCard(unit, LuckyBoostRank(rarity, unit));
    return unit;
}

void UI_BattlefieldSetUp::ReportCard(std::string_view event, int price, std::string_view suffix) const {
    const InventoryManager& wallet = MasterManager::InventoryManager();
    const ChallengeLevel challenge = currentLevel->challengeLevel;
    const std::string track = challenge == ChallengeLevel::None ? "" : fmt::format("{}_", challenge);
    // A purchase at levelIndex 4 for 100, with 250 coins and 12 gems in hand, gives
    // "card_purchased:Level_4:100:250:12". A challenge puts its own name before the index, and the
    // lucky boost adds the rarity at the end. The index is the raw one, not the heading's number,
    // and currentLevel must not be null.
    AnalyticsManager::SendDesignEvent(fmt::format("{}:Level_{}{}:{}:{}:{}{}", event, track, currentLevel->levelIndex,
                                                  price, wallet.GetAmountOfCurrency(Currency::Coins),
                                                  wallet.GetAmountOfCurrency(Currency::Gems), suffix));
}

// The unit waits among the new ones, and takes its place on the grid when the card is put away.
void UI_BattlefieldSetUp::PresentCard(const UnitData& unit, int rank) {
    PanelManager::EnablePanel(PanelID::NewCard);
    // The army id is what ties the card shown below to this very unit, so the unit has to join the
    // army first.
    const int armyID = MasterManager::ArmyManager().AddToArmy(unit.id, rank, true);
    MasterManager::RewardsManager().AddToRerollBanList(unit.id);
    // UpdateLuckyBoostProgress reads seenBuyingFTUE to decide on the card button, so the guidance
    // is dismissed before it runs.
    DismissFTUE();
    UpdateLuckyBoostProgress();
    UpdateCardButton();
    MasterManager::UIManager().newCard->UpdateCurrentAnimal(unit, true, armyID, rank);
}
