/*
 * Chooses which animal a card gives, whether it is bought, rerolled, drawn from the purchase pool
 * or offered as a lucky boost, and saves the counters behind these choices. A bought card follows
 * a fixed order early in the campaign; later it takes from the queue that UnlockAnimal fills, and
 * falls back on a weighted draw when the queue is empty. Where there is no animal to give, the id
 * is -1.
 */
#include "army/areas/area_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/random.h"
#include "services/analytics/analytics_manager.h"

namespace {

constexpr int mostRerollDraws = 100;
constexpr int kindsSoldAhead = 3;
// Indexed by rarity, so the order must match that of AnimalRarity.
constexpr std::array luckyBoostSlots = {SavedInts::LuckyBoostNormal, SavedInts::LuckyBoostEpic,
                                        SavedInts::LuckyBoostLegendary};

SaveManager& Saved() { return MasterManager::SaveManager(); }
const AnimalsContainer& Catalogue() { return MasterManager::AnimalsContainer(); }
int CampaignLevel() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

// The position in the campaign's unlocks of the last one that has been won; 0 before any has.
int LatestUnlockIndex() {
    const auto& unlocks = Catalogue().AnimalUnlocks;
    int won = 0;
    while (won < Count(unlocks) && unlocks[won].level < CampaignLevel()) ++won;
    // The loop counts the unlocks below the current level, so the last one won is one less. With
    // unlocks at levels 1, 3 and 6 and the campaign at 4, it counts 2 and gives position 1. It
    // stops at the first that is not yet won, so the list must run in order of level.
    return std::max(0, won - 1);
}

// The position of a weight becomes the rarity itself, so the odds must be listed in the order of
// AnimalRarity.
int DrawUnlockedKind(std::span<const int> odds) {
    return Catalogue().GetUnlockedAnimalOfRarity(static_cast<AnimalRarity>(RewardsManager::GetRarity(odds)));
}

}  // namespace

int RewardsManager::BuyCard() {
    numberOfCardsBought = SaturatingAdd(numberOfCardsBought, 1);
    Saved().SetInt(SavedInts::TotalCardPurchases, numberOfCardsBought, true);
    AnalyticsManager::AddToTotalCardsBought();
    return GetAnimalFromCardDeck();
}

// Early in the campaign nothing is left to chance: the deck deals the newest kind, then each older one, and starts
// over.
int RewardsManager::GetAnimalFromCardDeck() {
    const auto& unlocks = Catalogue().AnimalUnlocks;
    if (CampaignLevel() <= Global::onboardingControlMaxLevel && !unlocks.empty()) {
        const int latest = LatestUnlockIndex();
        // With the latest unlock at position 2, counts of 0, 1 and 2 deal positions 2, 1 and 0; a
        // count of 3 has passed the oldest and starts again at 2. A negative count is taken as 0.
        const int dealt = CardsBoughtSinceLastUnlock() > latest ? 0 : std::max(0, CardsBoughtSinceLastUnlock());
        Saved().SetInt(SavedInts::CardsBoughtSinceLastUnlock, dealt + 1);
        return unlocks.at(latest - dealt).id;
    }
    const int queued = TakeFromUnlockQueue();
    return queued >= 0 ? queued : DrawUnlockedKind(tuning.cardBuyingOdds);
}

// Gives the first queued animal, or the first of the given rarity, and takes it out of the queue
// and the save; -1 when none fits.
int RewardsManager::TakeFromUnlockQueue(std::optional<AnimalRarity> rarity) {
    const auto found = std::ranges::find_if(
        unlockQueue, [rarity](int id) { return !rarity || Catalogue().GetAnimalRarity(id) == *rarity; });
    if (found == unlockQueue.end()) return -1;
    // Copied before the erase, which makes the iterator invalid.
    const int id = *found;
    unlockQueue.erase(found);
    Saved().SaveAnimalsArray(unlockQueue, SavedStrings::UnlockQueue);
    return id;
}

int RewardsManager::CardsBoughtSinceLastUnlock() const { return Saved().GetInt(SavedInts::CardsBoughtSinceLastUnlock); }

void RewardsManager::ClearCardsBoughtSinceLastUnlock() { Saved().SetInt(SavedInts::CardsBoughtSinceLastUnlock, 0); }

int RewardsManager::RerollCard() {
    Saved().SetInt(SavedInts::TotalCardRerolls, SaturatingAdd(NumberOfCardsRerolled(), 1), true);
    // The banned kinds may be all that can be drawn, so the attempts are limited and -1 tells that
    // none was found.
    for (int draw = 0; draw < mostRerollDraws; ++draw) {
        const int id = DrawUnlockedKind(tuning.cardRerollOdds);
        if (id != -1 && !Includes(rerollBanList, id)) return id;
    }
    return -1;
}

int RewardsManager::NumberOfCardsRerolled() const { return Saved().GetInt(SavedInts::TotalCardRerolls); }

// Cuts the range from the top down. With weights of 70, 25 and 5, rolls of 30 to 99 give rarity 0,
// 5 to 29 give 1, and 0 to 4 give 2. If the weights add up to less than a hundred, the rolls left
// over at the bottom give 0.
int RewardsManager::GetRarity(std::span<const int> weightings) {
    const int roll = Random::Range(0, Global::hundredPercent);
    int remainder = Global::hundredPercent;
    for (int rarity = 0; rarity < Count(weightings); ++rarity) {
        remainder -= weightings[rarity];
        if (roll >= remainder) return rarity;
    }
    return 0;
}

// Gathers the animals of each era up to the current one and those that the campaign has unlocked
// or soon will, then draws one of them with equal chances. If none fits, the catalogue chooses by
// rarity, taking Normal when none was asked for.
int RewardsManager::GetIapPoolUnit(std::optional<AnimalRarity> rarity, std::span<const int> avoid) {
    std::vector<int> pool;
    const auto offer = [&](int id) {
        const UnitData* unit = Catalogue().FindAnimal(id);
        const bool fits = !rarity || (unit && unit->rarity == *rarity);
        // An animal can come from both sources; entering it once keeps its chance the same as the
        // others'.
        if (fits && !Includes(avoid, id) && !Includes(pool, id)) pool.push_back(id);
    };
    for (int era = 0; era <= ToInt(MasterManager::AreaManager().GetCurrentArea()); ++era) {
        for (const int id : Catalogue().GetUnitsForArea(static_cast<Areas>(era))) offer(id);
    }
    for (const UnitData* unit : GetUnlockedAnimalsWithOffset(kindsSoldAhead)) offer(unit->id);

    if (pool.empty()) return Catalogue().GetUnlockedAnimalOfRarity(rarity.value_or(AnimalRarity::Normal), false, true);
    return pool.at(Random::Range(0, Count(pool)));
}

std::vector<const UnitData*> RewardsManager::GetUnlockedAnimalsWithOffset(int offset) {
    const auto& unlocks = Catalogue().AnimalUnlocks;
    // With the last win at position 1 and an offset of 3 this makes 5: the two that are won and
    // the next three. The clamp stops it at the end of the list.
    const int count = Clamp(offset + LatestUnlockIndex() + 1, 0, Count(unlocks));
    std::vector<const UnitData*> units;
    for (int i = 0; i < count; ++i) {
        if (const UnitData* unit = Catalogue().FindAnimal(unlocks[i].id)) units.push_back(unit);
    }
    return units;
}

std::vector<int> RewardsManager::GetUnlockProgression() {
    std::vector<int> ids;
    for (const auto& unlock : Catalogue().AnimalUnlocks) ids.push_back(unlock.id);
    return ids;
}

void RewardsManager::UnlockAnimal(int animalID) {
    // Early in the campaign the deck deals the newest kind by itself, so the queue is left alone;
    // the animal to present is noted either way.
    if (CampaignLevel() > Global::onboardingControlMaxLevel) unlockQueue.push_back(animalID);
    Saved().SetInt(SavedInts::AnimalUnlockFrontingID, animalID);
    Saved().SaveAnimalsArray(unlockQueue, SavedStrings::UnlockQueue);
}

int RewardsManager::ShowAnimalUnlock() {
    const int id = Saved().GetInt(SavedInts::AnimalUnlockFrontingID, -1);
    // Cleared as it is read, so that an unlock is presented once; the next call gives -1 until
    // another animal is unlocked.
    Saved().SetInt(SavedInts::AnimalUnlockFrontingID, -1);
    return id;
}

int RewardsManager::CurrentLuckyBoostProgress() const { return Saved().GetInt(SavedInts::LuckyBoostProgress); }

float RewardsManager::LuckyBoostProgress() const {
    // Progress of 3 with an interval of 4 gives 0.75. The count is not capped here, so the result
    // can pass 1.
    return static_cast<float>(CurrentLuckyBoostProgress()) / static_cast<float>(tuning.luckyBoostProgressInterval);
}

int RewardsManager::LuckyBoostOffer(AnimalRarity rarity) const {
    return Saved().GetInt(luckyBoostSlots.at(ToInt(rarity)), -1);
}

void RewardsManager::AddToLuckyBoostProgress() {
    Saved().SetInt(SavedInts::LuckyBoostProgress, SaturatingAdd(CurrentLuckyBoostProgress(), 1));
}

void RewardsManager::ResetLuckyBoostProgress() {
    Saved().SetInt(SavedInts::LuckyBoostProgress, 0);
    RerollLuckyBoostCards();
}

// Draws one animal for each rarity and saves it, so that the offers stay the same between rerolls.
void RewardsManager::RerollLuckyBoostCards() {
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
        Saved().SetInt(luckyBoostSlots.at(ToInt(rarity)), GetIapPoolUnit(rarity));
    }
}
