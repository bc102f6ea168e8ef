#include <set>

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/analytics/analytics_manager.h"

namespace {

using Formation = std::vector<UnitLoccationContainer>;

// In place of the army id and the rank, marks a kind that is unlocked but has no units.
constexpr int noUnit = -1;
constexpr std::size_t armyFields = 3;
constexpr std::size_t formationFields = 5;

int Number(std::string_view field) { return ParseInt(field).value_or(0); }

bool KindExists(int id) { return MasterManager::AnimalsContainer().GetAnimalUnit(id) != nullptr; }

void QueueCompensation(std::string_view what) {
    Log::Info("[SaveManager] Enqueing Error Compensation from borked {}", what);
    RewardsManager::QueueErrorCompensation(false);
}

// Tells of a validation of "army" or "formation", given the list of what it repaired.
bool Conclude(std::string_view what, const std::string& repairs, bool sendAnalytic) {
    const bool valid = repairs.empty();
    if (sendAnalytic) {
        const int levelIndex = MasterManager::LevelManager().CurrentCampaignLevelIndex();
        AnalyticsManager::SendAnalyticsEvent(
            fmt::format("{}Validation", what),
            {{"valid", valid}, {"message", repairs}, {"currentCampaignLevel", levelIndex}}, false);
    }
    if (!valid) QueueCompensation(what);
    return valid;
}

// Goes through an army unit by unit. The first to claim an army id keeps it.
class ArmyRepair {
public:
    ArmyRepair(const ArmyMap& army, std::string repairsSoFar) : repairs(std::move(repairsSoFar)) {
        for (const auto& [id, units] : army) {
            for (const UnitContainer& unit : units) used.insert(unit.armyID);
        }
    }

    void Check(UnitContainer& unit) {
        if (unit.unitRank < 1 || unit.unitRank > Global::maxRank) {
            Log::Error("[SaveManager] Army contains unit with invalid rank {}", unit.unitRank);
            repairs += fmt::format("Invalid rank {}, ", unit.unitRank);
            unit.unitRank = Clamp(unit.unitRank, 1, Global::maxRank);
        }
        if (seen.contains(unit.armyID)) {
            Log::Error("[SaveManager] Army contains duplicate army ID {}", unit.armyID);
            repairs += fmt::format("Duplicate army ID {}, ", unit.armyID);
            // The ids in use only ever grow, so the smallest free one never goes back: a damaged save with
            // thousands of duplicates is mended in one pass.
            while (used.contains(smallestFree)) ++smallestFree;
            unit.armyID = smallestFree;
            used.insert(smallestFree);
        }
        seen.insert(unit.armyID);
    }

    std::string repairs;

private:
    std::set<int> used;
    std::set<int> seen;
    int smallestFree = 0;  // No id below it is free.
};

// A few of the ids and how many more there are, so that a repair record stays short however large the damage.
std::string FewOf(const std::set<int>& ids) {
    constexpr std::size_t named = 8;
    std::vector<std::string> names;
    for (const int id : ids) {
        if (names.size() == named) break;
        names.push_back(std::to_string(id));
    }
    std::string text = Join(names, " ");
    if (ids.size() > named) text += fmt::format(" and {} more", ids.size() - named);
    return text;
}

std::optional<Vec2i> ParseTile(std::string_view field) {
    const auto axes = Split(field, ',');
    return axes.size() < 2 ? std::nullopt : std::optional(Vec2i(Number(axes[0]), Number(axes[1])));
}

std::optional<UnitLoccationContainer> ParseEntry(const std::vector<std::string>& fields) {
    if (fields.size() != formationFields) return std::nullopt;
    const auto anchor = ParseTile(fields[3]);
    const auto pivot = ParseTile(fields[4]);
    if (!anchor || !pivot) return std::nullopt;
    return UnitLoccationContainer{Number(fields[0]), Number(fields[1]), Number(fields[2]), *anchor, *pivot};
}

Formation ParseFormation(const std::string& text) {
    Formation formation;
    if (text.empty()) return formation;
    const auto pieces = Split(text, '-');
    bool repaired = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto fields = Split(pieces[i], ':');
        // The separator is also the minus sign, so a "-1" cuts its record in two.
        if (i > 0 && fields.size() < formationFields && fields[0] == "1") {
            Log::Error("Attempting to repair -1 value in formation save.");
            repaired = true;
            fields = Split(pieces[i - 1] + ':' + pieces[i], ':');
        }
        if (const auto entry = ParseEntry(fields)) {
            formation.push_back(*entry);
        } else {
            Log::Error("Invalid save format for player unit formation");
        }
    }
    if (repaired) QueueCompensation("save");
    return formation;
}

std::string FormationText(const Formation& formation) {
    std::vector<std::string> records;
    for (const auto& entry : formation) {
        records.push_back(fmt::format("{}:{}:{}:{},{}:{},{}", entry.unitID, entry.armyID, entry.unitRank,
                                      entry.anchorTile.x, entry.anchorTile.y, entry.pivotTile.x, entry.pivotTile.y));
    }
    return Join(records, "-");
}

}  // namespace

ArmyMap SaveManager::LoadTroopInventory() {
    ArmyMap army;
    const std::string text = GetString(SavedStrings::ArmyInventory);
    // Only a new player has no text at all. A record that cannot be read held a unit or an unlock that is lost now.
    if (text.empty()) return army;
    std::string unreadable;
    for (const std::string& record : Split(text, '_')) {
        const auto fields = Split(record, ':');
        if (fields.size() < armyFields) {
            Log::Error("[SaveManager] Army contains unreadable record \"{}\"", record);
            unreadable += fmt::format("Unreadable record \"{}\", ", record);
            continue;
        }
        auto& units = army[Number(fields[0])];
        if (const int armyID = Number(fields[1]); armyID != noUnit) units.push_back({Number(fields[2]), armyID});
    }
    ValidateArmy(army, true, std::move(unreadable));
    return army;
}

void SaveManager::SaveArmyValues(ArmyMap& army) {
    ValidateArmy(army, false);
    std::vector<std::string> records;
    for (const auto& [id, units] : army) {
        if (units.empty()) records.push_back(fmt::format("{}:{}:{}", id, noUnit, noUnit));
        for (const UnitContainer& unit : units)
            records.push_back(fmt::format("{}:{}:{}", id, unit.armyID, unit.unitRank));
    }
    SetString(SavedStrings::ArmyInventory, Join(records, "_"), true);
}

bool SaveManager::ValidateArmy(ArmyMap& army, bool sendAnalytic) { return ValidateArmy(army, sendAnalytic, ""); }

bool SaveManager::ValidateArmy(ArmyMap& army, bool sendAnalytic, std::string repairs) {
    ArmyRepair repair(army, std::move(repairs));
    std::vector<int> unknownKinds;
    for (auto& [id, units] : army) {
        if (!KindExists(id)) {
            Log::Error("[SaveManager] Army contains animal that does not exist {}", id);
            repair.repairs += fmt::format("Animal doesn't exist {}, ", id);
            unknownKinds.push_back(id);
        }
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) repair.Check(*unit);
    }
    for (const int id : unknownKinds) army.Erase(id);
    return Conclude("army", repair.repairs, sendAnalytic);
}

Formation SaveManager::LoadCurrentFormation() {
    const std::string text = GetString(SavedStrings::CurrentFormation);
    Formation formation = ParseFormation(text);
    Log::Info("Loaded formation {}", text);
    if (!ValidateFormation(formation, true)) {
        // The units that were given back may be on the disk by now; with the old formation they would be given again.
        SaveCurrentFormation(formation);
        ExtendedPlayerPrefs::Save();
    }
    return formation;
}

void SaveManager::SaveCurrentFormation(Formation& formation) {
    ValidateFormation(formation, false);
    SetString(SavedStrings::CurrentFormation, FormationText(formation), true);
}

bool SaveManager::ValidateFormation(Formation& formation, bool sendAnalytic) {
    ArmyManager& army = MasterManager::ArmyManager();
    std::set<int> seen;
    std::string repairs;
    const auto giveBack = [&](const UnitLoccationContainer& entry, std::string_view problem) {
        repairs += fmt::format("{} {}, ", problem, entry.armyID);
        seen.insert(army.AddToArmy(entry.unitID, entry.unitRank, false, false, false));
    };

    // Each entry stands on a cell of its own, so a formation longer than the largest grid is damage, and what lies
    // past its cells was never placed: it gives nothing back, or a damaged save could hand out thousands of units.
    const auto onTheGrid = std::min(formation.size(), static_cast<std::size_t>(Global::largestGridCells));
    if (formation.size() > onTheGrid) {
        std::set<int> ids;
        for (auto entry = formation.begin() + static_cast<std::ptrdiff_t>(onTheGrid); entry != formation.end(); ++entry)
            ids.insert(entry->armyID);
        Log::Error("[SaveManager] Formation has {} entries more than the largest grid has cells, dropping them.",
                   formation.size() - onTheGrid);
        repairs += fmt::format("Entries past the grid {} of army ids {}, ", formation.size() - onTheGrid, FewOf(ids));
        formation.resize(onTheGrid);
    }

    Formation kept;
    for (const auto& entry : formation) {
        if (!KindExists(entry.unitID)) {
            Log::Error("[SaveManager] Formation contains animal that does not exist {}", entry.unitID);
            repairs += fmt::format("Invalid animal {}, ", entry.unitID);
        } else if (seen.contains(entry.armyID)) {
            Log::Error(
                "[SaveManager] Found duplicate animal in formation, restoring to army and removing from formation.");
            giveBack(entry, "Duplicate animal");
        } else if (!army.DoesAnimalExistInArmy(entry.armyID)) {
            Log::Error(
                "[SaveManager] Found animal not present in players army, restoring to army and removing from "
                "formation.");
            giveBack(entry, "Animal not found in army");
        } else {
            seen.insert(entry.armyID);
            kept.push_back(entry);
        }
    }
    formation = std::move(kept);
    return Conclude("formation", repairs, sendAnalytic);
}
