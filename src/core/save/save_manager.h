#pragma once

#include <map>
#include <string>
#include <vector>

#include "army/unit_container.h"
#include "army/unit_loccation_container.h"
#include "core/save/saved_slots.h"
#include "economy/missions/mission.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

// The slots of the saved game, as they stand in play. A change reaches the saved object (ExtendedPlayerPrefs) at once
// if it asks to, or else with the next full save; only a save writes the device. Four slots hold lists in delimited
// texts, described in docs/data.md, and their readers repair what they can.
class SaveManager final : public Component {
public:
    void Initialise();
    void SaveToPlayerPrefs();  // The full save.

    // A missing slot takes the default, and keeps it.
    int GetInt(SavedInts id, int defaultValue = 0);
    std::string GetString(SavedStrings id, std::string_view defaultValue = "");
    void SetInt(SavedInts id, int value, bool saveImmediately = false);
    void SetString(SavedStrings id, std::string_view value, bool saveImmediately = false);
    // The same without keeping the default, for a look ahead that must leave the save as it was.
    std::string PeekString(SavedStrings id, std::string_view defaultValue = "") const;
    // A text that is no date reads as the earliest one.
    DateTime GetDate(SavedStrings id) { return DateTime::Parse(GetString(id)).value_or(DateTime::Earliest()); }

    // Validation repairs in place, queues a compensation for the player if it had to, and says whether all was well.
    ArmyMap LoadTroopInventory();
    void SaveArmyValues(ArmyMap& army);
    bool ValidateArmy(ArmyMap& army, bool sendAnalytic);

    // A rejected entry's unit is given back to the army, so the formation that the caller keeps must lose it too.
    std::vector<UnitLoccationContainer> LoadCurrentFormation();
    void SaveCurrentFormation(std::vector<UnitLoccationContainer>& formation);
    bool ValidateFormation(std::vector<UnitLoccationContainer>& formation, bool sendAnalytic);

    std::vector<Mission> LoadDailyMissions();  // Empty when none are saved.
    void SaveDailyMissions(const std::vector<Mission>& missions);

    std::vector<int> LoadAnimalsArray(SavedStrings slot);
    void SaveAnimalsArray(const std::vector<int>& ids, SavedStrings slot);

private:
    void OnAppQuit() override;
    // The same, after the reading found what it lists as already damaged.
    bool ValidateArmy(ArmyMap& army, bool sendAnalytic, std::string repairs);

    std::map<SavedInts, int> runtimeInts;
    std::map<SavedStrings, std::string> runtimeStrings;
};
