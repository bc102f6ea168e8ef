/*
 * Runs the waits for basic and epic chests and turns opened chests and card packs into lists of
 * unit ids. LoadChestTimers restores the end times, and OpenChest starts the next wait itself
 * while chests are left. The ids go back to the caller, and also into openedPacksHistory or
 * lastChestOpened, where reveal screens can read them until ClearHistory. Packs pile up there,
 * while a chest replaces the one before it.
 */
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/variables.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/lists.h"
#include "services/analytics/analytics_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr float secondsPerHour = 3600.0f;

bool IsTimed(ChestTypes type) { return type == ChestTypes::BasicChest || type == ChestTypes::EpicChest; }

// Whatever is not a basic chest gets the epic slot, so a type must pass IsTimed before it comes
// here, or it would overwrite the epic timer.
SavedStrings EndTimeSlot(ChestTypes type) {
    return type == ChestTypes::BasicChest ? SavedStrings::BasicChestEndTime : SavedStrings::EpicChestEndTime;
}

float WaitInHours(ChestTypes type) {
    const bool basic = type == ChestTypes::BasicChest;
    return static_cast<float>(
        Variables::GetInt(basic ? Variables::waitTimeForBasicChest : Variables::waitTimeForEpicChest));
}

int ChestsHeld(ChestTypes type) { return MasterManager::InventoryManager().GetAmountOfChests(type); }

// The cast needs the odds to be listed in the order of AnimalRarity, since GetRarity returns an
// index into them.
int DrawUnlockedOrDefault(int rarity) {
    return MasterManager::AnimalsContainer().GetUnlockedAnimalOfRarity(static_cast<AnimalRarity>(rarity), false, true);
}

}  // namespace

void RewardsManager::LoadChestTimers() {
    for (const ChestTypes type : {ChestTypes::BasicChest, ChestTypes::EpicChest}) {
        if (ChestsHeld(type) > 0)
            chestEndTimes.at(ToInt(type)) = MasterManager::SaveManager().GetDate(EndTimeSlot(type));
    }
}

void RewardsManager::SetChestEndTime(ChestTypes type, DateTime endTime) {
    chestEndTimes.at(ToInt(type)) = endTime;
    MasterManager::SaveManager().SetString(EndTimeSlot(type), endTime.ToText(), true);
}

void RewardsManager::StartNewChest(ChestTypes type) {
    if (!IsTimed(type)) return;
    // The wait counts from now and replaces any earlier end time. With 4 hours and a multiplier of
    // 0.5 the chest is ready 2 hours from now.
    SetChestEndTime(type,
                    Time::LocalNow().AddHours(static_cast<double>(WaitInHours(type) * tuning.vipTimerMultiplier)));
}

int RewardsManager::GetTimeRemaining(ChestTypes chest) const { return SecondsUntil(chestEndTimes.at(ToInt(chest))); }

int RewardsManager::GetSkipCost(ChestTypes chest) const {
    const bool basic = chest == ChestTypes::BasicChest;
    const float fullPrice =
        Variables::GetFloat(basic ? Variables::maxSkipCostForBasicChest : Variables::maxSkipCostForEpicChest);
    // The price falls in step with the time left. At a full price of 40 and a wait of 4 hours, one
    // hour left costs 40 * 3600 / 14400 = 10 gems, and five minutes 0.83, which truncates to 0.
    // The divisor is the wait before the VIP multiplier.
    const float gems = fullPrice * static_cast<float>(GetTimeRemaining(chest)) / (WaitInHours(chest) * secondsPerHour);
    return TruncToInt(gems);
}

void RewardsManager::SubtractTimeFromChest(ChestTypes type) {
    if (IsTimed(type)) SetChestEndTime(type, chestEndTimes.at(ToInt(type)).AddHours(-tuning.adWatchHoursValue));
}

void RewardsManager::SkipChestTimer(ChestTypes type) {
    if (IsTimed(type)) chestEndTimes.at(ToInt(type)) = Time::LocalNow();
}

int RewardsManager::NumberOfBasicChests() const { return ChestsHeld(ChestTypes::BasicChest); }

int RewardsManager::NumberOfEpicChests() const { return ChestsHeld(ChestTypes::EpicChest); }

int RewardsManager::OpenChest(ChestTypes type, bool shouldRemoveFromChests) {
    // Must come before the draw, which can use up the first-chest gift or a queued unlock.
    if (shouldRemoveFromChests && ChestsHeld(type) <= 0) return -1;

    const int id = DrawChestUnit(type);
    if (shouldRemoveFromChests) {
        MasterManager::InventoryManager().RemoveFromChests(1, type);
        if (type == ChestTypes::BasicChest) AnalyticsManager::AddToBasicChestsOpened();
        if (type == ChestTypes::EpicChest) AnalyticsManager::AddToEpicChestsOpened();
        // Counted after the removal: with two held, one is left and its wait starts now; with one
        // held, no timer starts.
        if (ChestsHeld(type) > 0) StartNewChest(type);
    }
    MasterManager::MissionManager().AddToMissionProgress(Missions::OpenChests, 1);
    lastChestOpened = {type, {id}, 1};
    return id;
}

int RewardsManager::DrawChestUnit(ChestTypes type) {
    SaveManager& save = MasterManager::SaveManager();
    // The first basic chest drawn on a save gives the default normal unit, whatever the queue and
    // the odds hold. The saved flag keeps it to one.
    if (type == ChestTypes::BasicChest && save.GetInt(SavedInts::HasReceivedFtueChestUnit) == 0) {
        save.SetInt(SavedInts::HasReceivedFtueChestUnit, 1);
        return MasterManager::AnimalsContainer().GetDefaultUnit(AnimalRarity::Normal).id;
    }
    const bool epic = type == ChestTypes::EpicChest;
    // An epic chest asks the queue for an epic kind, while a basic chest names no rarity. The odds
    // are rolled only when the answer is negative.
    const int queued = epic ? TakeFromUnlockQueue(AnimalRarity::Epic) : TakeFromUnlockQueue();
    return queued >= 0 ? queued : DrawUnlockedOrDefault(GetRarity(epic ? tuning.epicChestOdds : tuning.basicChestOdds));
}

std::vector<int> RewardsManager::OpenStoreChest(std::span<const int> amountsByRarity, ChestTypes type, int rank) {
    std::vector<int> ids;
    // The index is the rarity and the value the number of units, so {3, 1} gives three ids of
    // rarity 0 and then one of rarity 1.
    for (int rarity = 0; rarity < Count(amountsByRarity); ++rarity) {
        for (int i = 0; i < amountsByRarity[rarity]; ++i)
            ids.push_back(GetIapPoolUnit(static_cast<AnimalRarity>(rarity)));
    }
    lastChestOpened = {type, ids, rank};
    return ids;
}

std::vector<int> RewardsManager::OpenCardPack(int numberOfCards, std::span<const int> rarityOdds, CardPackTypes type,
                                              bool useIapPool) {
    std::vector<int> ids;
    for (int card = 0; card < numberOfCards; ++card) {
        const int rarity = GetRarity(rarityOdds);
        ids.push_back(useIapPool ? GetIapPoolUnit(static_cast<AnimalRarity>(rarity)) : DrawUnlockedOrDefault(rarity));
    }
    OpenSpecificCardPack(type, ids);
    return ids;
}

void RewardsManager::OpenSpecificCardPack(CardPackTypes type, std::vector<int> animalIDs) {
    openedPacksHistory.emplace_back(type, std::move(animalIDs));
}

std::vector<int> RewardsManager::GetCardHistory() const {
    std::vector<int> ids;
    for (const auto& [type, cards] : openedPacksHistory) ids.insert(ids.end(), cards.begin(), cards.end());
    ids.insert(ids.end(), lastChestOpened.animals.begin(), lastChestOpened.animals.end());
    return ids;
}

void RewardsManager::ClearHistory() {
    openedPacksHistory.clear();
    lastChestOpened.animals.clear();
}

bool RewardsManager::TryEnableOpeningPackPanel() const {
    if (!HasCardPacks()) return false;
    PanelManager::EnablePanel(PanelID::OpeningPack);
    return true;
}
