/*
 * Shows one of the day's units, sells it for gems and counts down to the end of the offer.
 * Randomize draws a unit, passes it through Initialise and saves the result, which SavedAnimalID
 * reads back. The isNew flag chooses the save slot, the price, the currency placement, the kind of
 * pack and the reported name, so it must be set before these are used. Buy charges the cost that
 * Initialise stored, which is the one on the label.
 */
#include "economy/store/screens/ui_featured_unit.h"

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_info.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "screens/collection/rarity.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

constexpr std::string_view analyticNewAnimal = "NewAnimal";
constexpr std::string_view analyticDailyAnimal = "DailyAnimal";
constexpr int portraitPixels = 512;

}  // namespace

bool UI_FeaturedUnit::Initialise(int animalID, int rank, const SaleState& state) {
    currentAnimalID = animalID;
    currentRank = rank;
    // A negative ID, such as the -1 that SavedAnimalID gives for an empty slot, is not looked up
    // and counts as no unit.
    const UnitData* unit = animalID < 0 ? nullptr : MasterManager::AnimalsContainer().GetAnimalUnit(animalID);
    if (!IsAnimalValid(unit)) return false;

    badges->Show(state);
    cost = MasterManager::StoreInfo().GetFeaturedAnimalCost(unit->rarity, isNew);
    priceText->SetSubstituteValues(cost);
    animalName->SetNewLocID(unit->animalName);
    animalDescription->SetNewLocID(unit->animalStoreDescription);
    ShowArtwork(*unit);
    // The offer ends one day after the saved refresh: a refresh dated the 5th gives the same time
    // on the 6th.
    endTime = MasterManager::SaveManager().GetDate(SavedStrings::LastStoreRefreshDate).AddDays(1);
    return true;
}

void UI_FeaturedUnit::ShowArtwork(const UnitData& unit) const {
    bool isBespoke = false;
    // The loop goes through all the containers and does not stop at a match, so that artwork left
    // from an earlier unit is switched off. The plain portrait is shown only if none matched.
    for (const BespokeAnimalContainer& artwork : bespokeAnimals) {
        artwork.container->SetActive(artwork.type == unit.animalEnum);
        isBespoke |= artwork.type == unit.animalEnum;
    }
    portraitParent->SetActive(!isBespoke);
    if (!isBespoke) animalImage->sprite = UnitPortrait(unit.id, currentRank, portraitPixels);
    ShowOnlyBacking(backgrounds, unit.rarity);
}

void UI_FeaturedUnit::Randomize(const SaleState& state, std::span<const int> avoid) {
    const int id = RewardsManager::GetIapPoolUnit({}, avoid);
    const bool valid = Initialise(id, 1, state);
    if (valid) GetNode().SetActive(true);
    // A draw that gives no valid unit is saved as -1, so that SavedAnimalID then reports none
    // instead of the previous unit.
    MasterManager::SaveManager().SetInt(Slot(), valid ? id : -1);
}

int UI_FeaturedUnit::SavedAnimalID() const { return MasterManager::SaveManager().GetInt(Slot(), -1); }

void UI_FeaturedUnit::OnFrame() {
    refreshTime->SetSubstituteValues(Global::TimeFormattedString(Checkout::SecondsBetween(Time::LocalNow(), endTime)));
}

void UI_FeaturedUnit::Buy() const {
    InventoryManager& wallet = MasterManager::InventoryManager();
    if (!wallet.HasEnoughCurrency(cost, costType)) return;
    wallet.RemoveFromCurrencies(cost, costType, isNew ? CurrencyPlacement::newRelease : CurrencyPlacement::dailyDeal);
    PurchaseSuccessfullCallback();
}

void UI_FeaturedUnit::PurchaseSuccessfullCallback() const {
    RewardsManager& rewards = MasterManager::RewardsManager();
    MasterManager::ArmyManager().AddToArmy(currentAnimalID, currentRank, /*addToNewAnimals=*/true);
    // The opening is given just the unit that was bought, as a Super pack for the new release and
    // a Basic one for the daily deal.
    rewards.OpenSpecificCardPack(isNew ? CardPackTypes::Super : CardPackTypes::Basic, {currentAnimalID});
    const Animals kind = MasterManager::AnimalsContainer().GetEnum(currentAnimalID);
    Checkout::Report({std::string(isNew ? analyticNewAnimal : analyticDailyAnimal), cost, costType,
                      TransactionItems().Units(EnumName(kind))});
    rewards.TryEnableOpeningPackPanel();
}
