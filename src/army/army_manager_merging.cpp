/*
 * Turns two units of one kind and rank into one of the next rank, and sells units. MergeAnimals
 * changes only the army and announces the result; MergePair adds the work on the field and in the
 * formation. MergeAllAnimals first collects all pairs as copies and then merges them one by one,
 * so changes to the lists can't disturb the pairs still waiting. Selling and merging both remove
 * the spent unit through RemoveFromArmy.
 */
#include "army/army_manager.h"

#include <algorithm>

#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/missions/mission_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "screens/collection/ui_toy_preview.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/analytics/analytics_manager.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// Higher ranks reuse this sound's number.
constexpr int grandestUpgradeSound = 5;

void RefreshMergeAllButton() {
    if (const auto screen = MasterManager::UIManager().battleFieldSetup) screen->UpdateMergeAllButton();
}

// Pairs from both ends of the list. With the field's units at its front, they take partners from the stable while there
// are any, and the formation loses as few as it can.
void AddPairs(const std::vector<UnitContainer>& units, std::vector<ArmyManager::MergeableAnimalsData>& pairs) {
    // Marks units already used as a partner, so that none lands in two pairs. For ranks 1, 2, 1, 1
    // the first unit takes the fourth, and the second and third stay single. The front unit needs
    // no mark, since neither loop comes back to it.
    std::vector<bool> taken(units.size());
    for (int front = 0; front < Count(units); ++front) {
        if (taken[front] || units[front].unitRank >= Global::maxRank) continue;
        for (int back = Count(units) - 1; back > front; --back) {
            if (taken[back] || units[back].unitRank != units[front].unitRank) continue;
            taken[back] = true;
            pairs.push_back({units[front], units[back]});
            break;
        }
    }
}

void TakeOffField(int armyID) {
    BattleManager& battle = MasterManager::BattleManager();
    const auto group = battle.GetFromCurrent(armyID);
    if (!group) return Log::Info("Merge all merging animal with army id {} was not found on field.", armyID);
    group->RemoveFromGrid(false);
    battle.RemoveFromCurrentAnimals(group->GetAnimals(), true);
}

// Shows the new rank on the group, then copies it into the formation, which MergeAnimals leaves to
// its caller.
void UpgradeOnField(int armyID, int rank) {
    const auto group = MasterManager::BattleManager().GetFromCurrent(armyID);
    if (!group) return Log::Info("Merge all base animal with army id {} was not found on field.", armyID);
    group->Upgrade(rank, false);
    group->ShowMergePFX();
    if (const UnitData* kind = MasterManager::AnimalsContainer().GetAnimalUnit(group->ID())) {
        FlyoutManager::Instance()->ShowStarsFlyout(group->StarsPopupTransform(), rank, group->ID(), *kind);
    }
    MasterManager::ArmyManager().UpdateInFormation(armyID, rank);
}

}  // namespace

bool ArmyManager::AnimalsCanMerge(int animalID, int baseArmyID, int mergingArmyID) const {
    const auto base = GetUnit(baseArmyID, animalID);
    const auto merging = GetUnit(mergingArmyID, animalID);
    if (base && merging) return base->unitRank < Global::maxRank && base->unitRank == merging->unitRank;
    Log::Error(
        "[ArmyManager] Merge failed: One or both animals of id: {} do not exist in army: (Army indexes base: {} "
        "merging: {}",
        animalID, baseArmyID, mergingArmyID);
    return false;
}

// Every refusal is logged and leaves the army as it was. The caller gets the unchanged base back,
// or a default unit when the base doesn't exist, so the returned rank alone shows whether anything
// happened.
UnitContainer ArmyManager::MergeAnimals(int animalID, int baseArmyID, int mergingArmyID, bool fromMergeAll) {
    UnitContainer* base = FindUnit(animalID, baseArmyID);
    const UnitContainer* merging = FindUnit(animalID, mergingArmyID);
    // Comparing the pointers catches one army id passed twice, which would otherwise raise a unit
    // and then remove it.
    if (!base || !merging || base == merging) {
        Log::Error("[ArmyManager] A merge takes two owned units of kind {}", animalID);
        return base ? *base : UnitContainer();
    }
    if (base->unitRank != merging->unitRank) {
        Log::Error("Attempting to merge 2 units that are not the same rank");
        return *base;
    }
    if (base->unitRank >= Global::maxRank) {
        Log::Error("The unit attempting to be merged is max rank");
        return *base;
    }

    ++base->unitRank;
    // The copy must be taken before the removal, which shifts the list that base points into. If
    // the merging unit is at index 0 and the base at 1, the base ends up at 0 and the pointer no
    // longer leads to it. The removal also saves the army, and the raised rank with it.
    const UnitContainer result = *base;
    RemoveFromArmy(animalID, mergingArmyID);
    AnnounceMerge(animalID, result.unitRank, fromMergeAll);
    return result;
}

void ArmyManager::AnnounceMerge(int animalID, int newRank, bool fromMergeAll) {
    const std::string kind = EnumName(MasterManager::AnimalsContainer().GetEnum(animalID));
    const int levelIndex = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    AnalyticsManager::SendDesignEvent(
        fmt::format("animal_merged:Level_{}:{}:{}:{}", levelIndex, kind, newRank, BoolText(fromMergeAll)));
    AnalyticsManager::SendAnalyticsEvent(
        "animalMerged", {{"animal", ToLowerAscii(kind)}, {"animalRank", newRank}, {"fromMergeAll", fromMergeAll}});
    MasterManager::MissionManager().AddToMissionProgress(Missions::LevelUpAnimals, 1);
    RefreshMergeAllButton();

    // The toy preview opens only the first time a kind reaches a rank higher than its record.
    if (HasMergedUpToThisAnimalBefore(animalID, newRank)) return;
    PanelManager::EnablePanel(PanelID::ToyPreview);
    MasterManager::UIManager().toyPreview->AddAnimalToPreview(animalID, newRank);
}

// Asking also records: with 3 stored, rank 4 answers false and stores 4, and asking again answers
// true. A lower rank never reduces the record.
bool ArmyManager::HasMergedUpToThisAnimalBefore(int animalId, int animalRank) {
    const std::string key = fmt::format("LargestAnimalRankAchieved_{}", animalId);
    if (ExtendedPlayerPrefs::GetInt(key) >= animalRank) return true;
    ExtendedPlayerPrefs::SetInt(key, animalRank);
    ExtendedPlayerPrefs::Save();
    return false;
}

// Reorders the army's own lists to bring field units to the front, as AddPairs expects, so indexes
// from GetIndex don't survive this call. Units keep their order within each half.
std::vector<ArmyManager::MergeableAnimalsData> ArmyManager::GetMergeableAnimalSets() {
    std::vector<MergeableAnimalsData> pairs;
    const std::vector<int> kinds = GetAllAnimalIDsInArmy();
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        auto& units = army.At(*kind);
        std::stable_partition(units.begin(), units.end(), [](const UnitContainer& unit) { return unit.onField; });
        AddPairs(units, pairs);
    }
    return pairs;
}

// Runs the full search, so it reorders the lists as well.
int ArmyManager::GetMergeableCount() { return Count(GetMergeableAnimalSets()); }

// Makes a single pass: four units of rank 1 become two of rank 2, and those two are not merged
// until the next call.
int ArmyManager::MergeAllAnimals() {
    const auto pairs = GetMergeableAnimalSets();
    Log::Info("Attempting to merge {} pairs of animals.", pairs.size());
    int bestRank = 1;
    for (const auto& pair : pairs) bestRank = std::max(bestRank, MergePair(pair));
    // Units waiting in the queue may just have been used up.
    ClearNewAnimalQueue();
    // bestRank stays at 1 when nothing merged, and no sound is played. Rank 3 plays
    // UI_UpgradeLvl3, while rank 7 would play UI_UpgradeLvl5.
    if (bestRank > 1) Audio::Play(fmt::format("UI_UpgradeLvl{}", std::min(bestRank, grandestUpgradeSound)));
    return Count(pairs);
}

// Answers the rank that came of it, or 0.
int ArmyManager::MergePair(const MergeableAnimalsData& pair) {
    // The unit on the field is kept, so its place in the formation stays filled. If both stand
    // there, animalA is the base. If neither does, animalB is, and the field needs no change.
    const UnitContainer& base = pair.animalA.onField ? pair.animalA : pair.animalB;
    const UnitContainer& merging = pair.animalA.onField ? pair.animalB : pair.animalA;
    int animalID = 0;
    if (!TryGetAnimalID(base.armyID, animalID) || !DoesAnimalExistInArmy(merging.armyID)) {
        Log::Error("Attempted to merge invalid animal in merge all.");
        return 0;
    }

    const int rank = MergeAnimals(animalID, base.armyID, merging.armyID, true).unitRank;
    // The flags come from the pair's copies, because the merging unit has already left the army by
    // now.
    if (merging.onField) TakeOffField(merging.armyID);
    if (base.onField) UpgradeOnField(base.armyID, rank);
    return rank;
}

// An unknown unit earns nothing.
void ArmyManager::SellAnimal(int animalID, int armyID, std::optional<CurrencyAndType> sellValue) {
    const UnitContainer* unit = FindUnit(animalID, armyID);
    if (!unit) return;
    if (!sellValue) sellValue = MasterManager::AnimalsContainer().GetSellValue(animalID, unit->unitRank);
    // The price is settled before the removal, after which the unit pointer must not be used.
    const CurrencyAndType price = sellValue.value();
    MasterManager::InventoryManager().AddToCurrencies(price.amount, price.type, CurrencyPlacement::sellUnit);
    RemoveFromArmy(animalID, armyID);
    // The sale may have broken up a pair that could merge.
    RefreshMergeAllButton();
}
