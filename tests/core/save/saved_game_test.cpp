/*
 * Follows saved values from memory into the SavedValues text inside preferences.json and back
 * through the next start. The tests put slots or raw text in place, run the game with Boot, Quit
 * or Restart, and compare what ReadSave or ReadFile finds on disk. A value that is set but not yet
 * saved is therefore absent from those reads.
 */
#include "core/save/extended_player_prefs.h"
#include "core/save/player_prefs_value_handler.h"
#include "core/save/save_manager.h"
#include "engine/base/assets.h"
#include "platform/preferences.h"
#include "support/game_test.h"

using namespace std::string_literals;
using SavedGame = GameTest;

TEST_F(SavedGame, IsOneTextOfThePreferencesWithTheTimeInIt) {
    clock.Jump(TimeSpan::FromDays(3652));  // Past what 32 bits can count.
    EXPECT_EQ(ExtendedPlayerPrefs::GetInt("Unset", 5), 5);
    ExtendedPlayerPrefs::SetInt("Coins", 250);
    ExtendedPlayerPrefs::SetString("CurrentFormation", "");
    ExtendedPlayerPrefs::Save();
    // The stamp 2209024800 is above 2147483647, the largest signed 32-bit number. Reading Unset
    // with a default leaves no entry, while the empty formation is kept as an empty text.
    EXPECT_EQ(ReadFile(home / "preferences.json"),
              R"({"SavedValues":"{\"Coins\":250,\"CurrentFormation\":\"\",\"LastTimeSaved\":2209024800}"})");
    EXPECT_EQ(ExtendedPlayerPrefs::GetTimeLastSaved(), clock.UtcNow());
}

TEST_F(SavedGame, TakesOverPlainPreferences) {
    // Gems exists only as a plain preference and is carried over. Coins exists twice, and the one
    // inside SavedValues wins, its text "2" being read as a number.
    WriteFile(home / "preferences.json", R"({"Gems":7,"Coins":1,"SavedValues":"{\"Coins\":\"2\"}"})");
    Boot();
    Quit();
    EXPECT_EQ(ReadSave()["Gems"], 7);
    EXPECT_EQ(ReadSave()["Coins"], 2);
}

TEST_F(SavedGame, OnlyAFullSaveCarriesSlotsThatWereNotCopiedAtOnce) {
    Boot();
    SaveManager& save = MasterManager::SaveManager();
    // The last argument copies the slot to the preferences at once. Food goes without it, so
    // ExtendedPlayerPrefs::Save cannot see it until SaveToPlayerPrefs copies every slot.
    save.SetInt(SavedInts::Coins, 500, true);
    save.SetInt(SavedInts::Food, 2);
    ExtendedPlayerPrefs::Save();
    EXPECT_EQ(ReadSave()["Coins"], 500);
    EXPECT_FALSE(ReadSave().contains("Food"));
    save.SaveToPlayerPrefs();
    EXPECT_EQ(ReadSave()["Food"], 2);
}

TEST_F(SavedGame, ADamagedFileIsKeptAndTheGameStartsFromTheBackupOrAfresh) {
    // The s suffix keeps the bytes after the leading zero, where a plain literal would end.
    const std::string damages[] = {
        R"({"SavedValues":"{\"Coi)",
        "",
        "\0\xff\xfe\x01"s,
        "[1,2]",
        R"({"SavedValues":12})",
        R"({"SavedValues":"[]"})",
        R"({"SavedValues":"{oops"})",
        R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const bool hasBackup : {true, false}) {
        for (const std::string& damage : damages) {
            SCOPED_TRACE(damage.substr(0, 40));
            // Leftovers of the round before would satisfy the checks below, so both go first.
            std::filesystem::remove(home / "preferences.json.damaged-1");
            std::filesystem::remove(home / "preferences.json.bak");
            if (hasBackup) WriteFile(home / "preferences.json.bak", R"({"SavedValues":"{\"Coins\":250}"})");
            WriteFile(home / "preferences.json", damage);
            Boot();
            Quit();
            EXPECT_EQ(ReadSave()["Coins"], hasBackup ? 250 : 0);
            EXPECT_TRUE(ReadFile(home / "preferences.json.damaged-1") == damage);
        }
    }
}

TEST_F(SavedGame, ASlotOfTheWrongKindTakesItsDefaultAndTheRestIsKept) {
    // Text that is no number, a null, a number too large for an integer and a number in place of
    // an inventory make the four complaints.
    Boot({{"Coins", "abc"}, {"SoundEnabled", nullptr}, {"BasicChests", 1e30}, {"ArmyInventory", 5}, {"Gems", 9}});
    EXPECT_EQ(Logged("wrong kind"), 4);
    Restart();
    EXPECT_EQ(Logged("wrong kind"), 4);
    EXPECT_EQ(ReadSave()["Coins"], 0);
    EXPECT_EQ(ReadSave()["SoundEnabled"], 1);
    EXPECT_EQ(ReadSave()["Gems"], 9);
    EXPECT_THAT(ReadFile(home / "preferences.json.damaged-1").value_or(""), testing::HasSubstr("abc"));
}

TEST_F(SavedGame, HandlersWriteTheirChangesWithIt) {
    PlayerPrefBoolValueHandler bought("pack_bought");
    PlayerPrefIntValueHandler untouched("untouched", 3);
    // Setting the value it already has leaves a handler clean, so Save writes no entry for it.
    untouched.SetValue(3);
    bought.SetValue(true);
    EXPECT_EQ(bought.GetPrefValueAsString(), "False");
    EXPECT_EQ(bought.GetCurrentValueAsString(), "True");
    EXPECT_FALSE(PlayerPrefsValueHandler::GetOrAddHandler<int>("pack_bought"));

    ExtendedPlayerPrefs::Save();
    EXPECT_EQ(Preferences().Int("pack_bought"), 1);
    EXPECT_FALSE(Preferences().Has("untouched"));
    EXPECT_FALSE(PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs());

    // The temporary handler dies at the end of this statement with its change unsaved, and must
    // leave nothing behind for the next save.
    PlayerPrefStringValueHandler("dropped").SetValue("lost");
    EXPECT_EQ(Logged("[dropped] has been destroyed before it could save"), 1);
    EXPECT_FALSE(PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs());
}
