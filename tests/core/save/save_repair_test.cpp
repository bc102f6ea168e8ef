/*
 * Starts the game from damaged save texts and checks what is mended, what is reported and that a
 * later start finds nothing more to do. An army record reads kind, army id and rank, with "_"
 * between records; a formation record adds two pairs of numbers and is parted by "-". Boot writes
 * the given save and starts the game, Restart starts it again from what was saved. Units that the
 * formation names but the army lacks are given back to the army, so a repair that ran twice would
 * hand out units for nothing.
 */
#include "army/army_manager.h"
#include "core/global.h"
#include "core/save/save_manager.h"
#include "economy/missions/mission_manager.h"
#include "engine/base/strings.h"
#include "support/game_test.h"

using SaveRepair = GameTest;

TEST_F(SaveRepair, MendsTheArmyAndTheFormationOnceAndForAll) {
    WriteSettings({{"device", {{"country", "US"}}}});  // A country whose events are reported.
    const auto armyReports = [this] {
        std::vector<std::string> messages;
        for (const Json& report : SentEvents("armyValidation")) {
            // A report is valid exactly when it has no message.
            EXPECT_EQ(report["valid"], report["message"] == "");
            messages.push_back(report["message"]);
        }
        return messages;
    };
    // Some rows carry more than one rule. A rank of "x" reads as 0 and is raised to 1, while 11 is
    // lowered to 10. Where three units share id 4, the last keeps it, the one before takes 0, and
    // the first takes 2 because 1 is in use. In the last row the unit given back takes id 1, which
    // the next formation record also names; that unit still counts as lost and gets 2.
    const struct {
        std::string_view why, army, formation, mendedArmy, mendedFormation;
        bool compensated = true;
        std::optional<std::string> armyReport = "";  // What the first start says of the army; none for no army text.
    } cases[] = {
        {"nothing wrong", "3:0:2_7:-1:-1", "3:0:2:1,0:1,1", "3:0:2_7:-1:-1", "3:0:2:1,0:1,1", false},
        {"ranks out of range", "5:0:11_5:1:x", "", "5:0:10_5:1:1", "", true, "Invalid rank 0, Invalid rank 11, "},
        {"two units with one id", "2:4:3_2:4:1", "", "2:0:3_2:4:1", "", true, "Duplicate army ID 4, "},
        {"three units with one id, about a free one", "2:4:3_2:4:1_2:4:2_2:1:1", "", "2:2:3_2:0:1_2:4:2_2:1:1", "",
         true, "Duplicate army ID 4, Duplicate army ID 4, "},
        {"an unknown kind", "99:0:1_2:1:1", "99:0:1:0,0:0,0", "2:1:1", "", true, "Animal doesn't exist 99, "},
        {"formation records cut short", "2:0:1", "2:0:1:0:0-2:0:1:0,0:1,1-", "2:0:1", "2:0:1:0,0:1,1", false},
        {"army records cut short", "2:0:1_4:1_", "", "2:0:1", "", true,
         R"(Unreadable record "4:1", Unreadable record "", )"},
        {"no army left", "corrupt", "", "2:0:1", "2:0:1:0,0:1,0", true, R"(Unreadable record "corrupt", )"},
        {"a new player", "", "", "2:0:1", "2:0:1:0,0:1,0", false, std::nullopt},
        {"a minus sign", "3:0:2", "3:-1:2:1,0:1,1", "3:0:2", ""},
        {"a unit placed twice", "2:0:1", "2:0:1:0,0:0,0-2:0:1:0,0:1,0", "2:0:1_2:1:1", "2:0:1:0,0:0,0"},
        {"the id of a unit given back is that of the next lost one", "2:0:1", "4:7:3:0,0:0,0-5:1:2:0,0:1,0",
         "2:0:1_4:1:3_5:2:2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Reports pile up over all rows, so each row compares only those sent after this point.
        const std::size_t reportsBefore = armyReports().size();
        Boot({{"ArmyInventory", c.army}, {"CurrentFormation", c.formation}});
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(ReadSave()["ArmyInventory"], c.mendedArmy);
            EXPECT_EQ(ReadSave()["CurrentFormation"], c.mendedFormation);
        }
        EXPECT_EQ(ReadSave().value("AwaitingErrorCompensation", 0) == 1, c.compensated);

        // Boot and two restarts make three starts and three reports. A new player has no army text
        // at the first start, so just the two empty ones are left.
        std::vector<std::string> reports(2, "");  // The starts after the first find nothing left to mend.
        if (c.armyReport) reports.insert(reports.begin(), *c.armyReport);
        const auto sent = armyReports();
        EXPECT_EQ(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(reportsBefore), sent.end()), reports);
    }
}

TEST_F(SaveRepair, AFormationLongerThanTheLargestGridGivesBackNoMoreThanItsCells) {
    WriteSettings({{"device", {{"country", "US"}}}});
    // All 12,000 entries name the same unit, so every one after the first is a duplicate.
    std::vector<std::string> army, formation(12'000, "20:0:1:0,0:0,0");
    for (int id = 0; id < 10; ++id) army.push_back(fmt::format("20:{}:1", id));
    formation.emplace_back("20:3:1:0,0:1,0");  // Past the grid: it stays off however sound it is.
    Boot({{"ArmyInventory", Join(army, "_")}, {"CurrentFormation", Join(formation, "-")}});

    // The first entry keeps its unit; each duplicate still on the grid's cells is given back, the rest are dropped.
    const int givenBack = Global::largestGridCells - 1;
    // The first round looks at the state after Boot, the second at that after a restart, and
    // neither the army nor the formation may change in between.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), 10 + givenBack);
        EXPECT_EQ(ReadSave()["CurrentFormation"], "20:0:1:0,0:0,0");
        Restart();
    }
    const auto reports = SentEvents("formationValidation");
    // One from Boot and one from each of the two restarts.
    ASSERT_EQ(reports.size(), 3);
    const std::string message = reports[0]["message"];
    // Each army id past the grid is named once, although id 0 occurs there thousands of times.
    EXPECT_TRUE(message.starts_with(fmt::format("Entries past the grid {} of army ids 0 3, Duplicate animal 0, ",
                                                12'001 - Global::largestGridCells)))
        << message;
    EXPECT_EQ(reports[1]["valid"], true);
}

TEST_F(SaveRepair, APowerCutAfterARepairGivesNoSecondUnit) {
    Boot({{"ArmyInventory", "2:0:1"}, {"CurrentFormation", "4:7:3:0,0:0,0"}});
    // Drops the running world and boots from what had already been stored. The army holds its own
    // unit and the one given back; had the army been stored with the old formation still in place,
    // a third would appear.
    NewWorld();
    Boot();
    EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), 2);
}

TEST_F(SaveRepair, ARejectedEntryLeavesTheLiveFormation) {
    Boot({{"ArmyInventory", "2:0:1"}, {"CurrentFormation", "2:0:1:0,0:0,0"}});
    ArmyManager& army = MasterManager::ArmyManager();
    // Unit 0 is already placed, so the entry is turned away and its unit goes to the army: the
    // formation stays at one entry and the army grows to two.
    army.AddToFormation({.unitID = 2, .armyID = 0, .unitRank = 1});
    army.UpdateInFormation(0, 1);
    EXPECT_EQ(army.CurrentFormation().size(), 1);
    EXPECT_EQ(army.ArmySize(), 2);
}

TEST_F(SaveRepair, ListsSkipWhatTheyCannotRead) {
    Boot({{"ArmyInventory", "2:5:1_2:9:1"}, {"NewAnimalQueue", "5,x,,9"}});
    // This queue drops what is no number, whereas the unlock queue below reads an empty entry as 0
    // and keeps its place.
    EXPECT_EQ(MasterManager::ArmyManager().GetNewAnimalQueue(), (std::vector{5, 9}));

    SaveManager& save = MasterManager::SaveManager();
    save.SetString(SavedStrings::UnlockQueue, "4--6");
    EXPECT_EQ(save.LoadAnimalsArray(SavedStrings::UnlockQueue), (std::vector{4, 0, 6}));

    // Two of these records are too short for their mission and are dropped: one ends after the
    // difficulty, the other names no animal. A progress of "x" becomes 0, and "true" is accepted
    // but written back as "True".
    save.SetString(SavedStrings::DailyMissions,
                   "BattleVictories:Hard:2:true-OpenChests:Easy-KillSpecificAnimals:Easy:0:False-"
                   "KillSpecificAnimals:Medium:x:False:Trex");
    const auto missions = save.LoadDailyMissions();
    // The goal is not part of the saved text, so loading has to fill it in.
    EXPECT_GT(missions.at(0).goal, 0);
    save.SaveDailyMissions(missions);
    EXPECT_EQ(save.GetString(SavedStrings::DailyMissions),
              "BattleVictories:Hard:2:True-KillSpecificAnimals:Medium:0:False:Trex");
}

TEST_F(SaveRepair, DamagedListsAreReadTheSameWayAtEveryStart) {
    Boot({{"ArmyInventory", "2:5:1_2:9:1"},
          {"NewAnimalQueue", "5,x,,9"},
          {"UnlockQueue", "4--6"},
          {"DailyMissions", "BattleVictories:Hard:2:true-OpenChests:Easy-Nonsense:Nothing:x:False"},
          {"DailyMissionsEndTime", "2030-01-01T20:00:00"}});
    const auto missions = [] {
        std::vector<std::string> read;
        for (const Mission& mission : MasterManager::MissionManager().GetCurrentMissions()) {
            read.push_back(
                fmt::format("{}:{}:{}:{}", mission.missionID, mission.difficulty, mission.progress, mission.claimed));
        }
        return read;
    };
    // The first start already cleaned the lists, so these two read its output and must arrive at
    // the same values.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(MasterManager::ArmyManager().GetNewAnimalQueue(), (std::vector{5, 9}));
        // The queue is stored without the unreadable entries, not just skipped over in memory.
        EXPECT_EQ(ReadSave()["NewAnimalQueue"], "5,9");
        EXPECT_EQ(MasterManager::SaveManager().LoadAnimalsArray(SavedStrings::UnlockQueue), (std::vector{4, 0, 6}));
        // The unknown mission is gone, and the one cut short stands with no progress and
        // unclaimed.
        EXPECT_EQ(missions(), (std::vector<std::string>{"BattleVictories:Hard:2:true", "OpenChests:Easy:0:false"}));
    }
}
