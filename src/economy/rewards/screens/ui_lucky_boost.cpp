/*
 * Fills the three lucky boost offers and carries out the purchase of one. Prices and chances are
 * written once on the first frame, while UpdateCards can be called again whenever the offered
 * animals change. A tap goes to LuckyBoost, which checks for room, and then to
 * TryObtainLuckyBoost, which checks the gems and fetches the card.
 */
#include "economy/rewards/screens/ui_lucky_boost.h"

#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr int normalOfferRank = 2;
// Until the player has a legendary kind, a common one of high rank stands in.
constexpr int standInRank = 4;

std::string RankUpPercent(AnimalRarity rarity) {
    // Odds are shares of 1, so 0.25 becomes "25" and 0.125 becomes "12.5"; the g format drops
    // trailing zeros.
    return fmt::format("{:g}", MasterManager::RewardsManager().GetLuckyBoostRankUpOdds(rarity) * 100.0f);
}

}  // namespace

void UI_LuckyBoost::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::LuckyBoost, this, [this] { WhenEnabled(); });
    UpdateCards();
    for (int i = 0; i < Count(priceTMPs); ++i) {
        // The position in the list is taken as the rarity, so the labels must be in the order of
        // the enum.
        priceTMPs[i]->SetSubstituteValues(MasterManager::StoreInfo().GetLuckyBoostCost(static_cast<AnimalRarity>(i)));
    }
    upgradeChanceTextEpic->SetSubstituteValues(RankUpPercent(AnimalRarity::Epic));
    upgradeChanceTextLegendary->SetSubstituteValues(RankUpPercent(AnimalRarity::Legendary));
}

void UI_LuckyBoost::UpdateCards() {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    const int epic = rewards.LuckyBoostEpic();
    const int legendary = rewards.LuckyBoostLegendary();
    const bool standsIn = catalogue.GetAnimalRarity(legendary) == AnimalRarity::Normal;

    animalTiles.at(ToInt(AnimalRarity::Normal))->Initialise(rewards.LuckyBoostNormal(), 0, normalOfferRank);
    animalTiles.at(ToInt(AnimalRarity::Epic))->Initialise(epic);
    animalTiles.at(ToInt(AnimalRarity::Legendary))->Initialise(legendary, 0, standsIn ? standInRank : 1);
    upgradeChanceObjectLegendary->SetActive(!standsIn);
    upgradeAnimalTextEpic->SetNewLocID(catalogue.GetAnimalName(epic));
    upgradeAnimalTextLegendary->SetNewLocID(catalogue.GetAnimalName(legendary));
}

void UI_LuckyBoost::LuckyBoost(AnimalRarity rarity) {
    // A full stable ends the attempt here, before any price is looked up.
    if (UI_BattlefieldSetUp::StableIsFull())
        return MasterManager::UIManager().battleFieldSetup->ShowExpandStablePopupFull();
    // TryObtainLuckyBoost reports through these two, but a tap has no use for the results.
    int price = 0;
    const UnitData* unit = nullptr;
    TryObtainLuckyBoost(rarity, price, unit);
}

// The price is set even when the result is false, so a caller can tell what was lacking. The unit
// is null on failure and otherwise points at the card obtained. Room in the stable is not checked
// here.
bool UI_LuckyBoost::TryObtainLuckyBoost(AnimalRarity rarity, int& price, const UnitData*& unit) {
    price = MasterManager::StoreInfo().GetLuckyBoostCost(rarity);
    unit = nullptr;
    if (!MasterManager::InventoryManager().HasEnoughCurrency(price, Currency::Gems)) return false;
    unit = &MasterManager::UIManager().battleFieldSetup->GetLuckyBoostCard(rarity, {price, Currency::Gems});
    PanelManager::DisablePanel(PanelID::LuckyBoost);
    return true;
}

void UI_LuckyBoost::PlayCommonCardSound() { Audio::Play("UI_LuckyBoostCard"); }

// Two sounds start together, one for the rarity and one shared by all three offers.
void UI_LuckyBoost::PlayEpicCardSound() {
    Audio::Play("UI_CardRevealEpic");
    Audio::Play("UI_LuckyBoostCard");
}

void UI_LuckyBoost::PlayLegendaryCardSound() {
    Audio::Play("UI_CardRevealLegendary");
    Audio::Play("UI_LuckyBoostCard");
}

void UI_LuckyBoost::PlayNewCardSound() {
    Audio::Play("UI_CardRevealCommon");
    Audio::Play("UI_CardPackAppear");
}
