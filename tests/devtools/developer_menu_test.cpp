/*
 * Drives the in-game developer tools on a simulated phone, partly through taps and typed text and
 * partly by calling the menu's methods, then checks the game state or the save file. The menu
 * tests bring the game up with OpenMenu and install the developer menu themselves, since the game
 * does not come with one. A tool that restarts the game destroys the menu object, so tests that
 * expect a restart hold it in a Ref and wait for that Ref to become empty. Two tests finish by
 * crediting gems and playing a battle, to show that the managers still react exactly once.
 */
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/save/extended_player_prefs.h"
#include "devtools/debug_ui_control_group.h"
#include "devtools/menu/ui_debug.h"
#include "devtools/menu/ui_debug_layout.h"
#include "devtools/skip_ftue.h"
#include "economy/offerwall/offerwall_manager.h"
#include "engine/base/assets.h"
#include "engine/widgets/text_field.h"
#include "support/menu_test.h"

namespace {

class DeveloperMenu : public MenuTest {
protected:
    static int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

    void OpenArea(std::string_view area) {
        InstallDeveloperMenu();
        phone->Wait(1);
        Tap("Debug/Open");
        Tap(area);
    }

    // The tap picks the field that receives the reported text, and the frame afterwards lets the
    // field take it in before the test goes on.
    void Type(std::string_view field, std::string_view text) {
        Tap(field);
        Input::Instance().ReportText(text);
        phone->Frame();
    }

    // Design events go out from every country.
    int BattleEndsReported() const {
        // A log that does not exist yet counts as empty, so the first comparison can start from 0.
        const std::string sent = ReadFile(home / "services.jsonl").value_or("");
        int count = 0;
        // Wins and losses are both counted, so callers need not care how a battle ends.
        for (const std::string_view end : {"battle_won:Level_", "battle_lost:Level_"}) {
            for (auto at = sent.find(end); at != std::string::npos; at = sent.find(end, at + 1)) ++count;
        }
        return count;
    }

    // A manager that had subscribed twice would pay, count or report twice.
    void ExpectGamePlaysOn() {
        const int gems = Gems();
        // Calls the reward callback directly with 5 credits: one subscriber raises the gems by 5,
        // two would raise them by 10.
        OfferwallManager::OnReceivedRewards()(5);
        EXPECT_EQ(Gems(), gems + 5) << "paid once";

        const int ends = BattleEndsReported();
        EnterCampaign();
        Tap("BattlefieldSetUp/Fight");
        // A failed ASSERT leaves only this helper, not the test that called it, so keep the call
        // last in a test.
        ASSERT_TRUE(phone->WaitUntil([] { return CanTap("Continue"); }, 180));
        EXPECT_EQ(BattleEndsReported(), ends + 1) << "reported once";
    }
};

// With no menu object in the scene, the static getters must still answer, and with values that
// leave normal play unchanged: rank 1, ad source 0 and nerfs applied.
TEST_F(DeveloperMenu, IsGoneFromTheGame) {
    OpenMenu(5);
    EXPECT_FALSE(Global::FindObjectOfType<UI_Debug>());
    EXPECT_EQ(UI_Debug::GetCurrentRank(), 1);
    EXPECT_EQ(UI_Debug::GetAdSource(), 0);
    EXPECT_TRUE(UI_Debug::ApplyNerfs());
}

TEST_F(DeveloperMenu, AddsUnitsAtTheTypedRank) {
    OpenMenu(5);
    OpenArea("Debug/Animals");
    Type("Debug/Rank", "4é");
    // The é takes two bytes in UTF-8. Erase must remove the whole character so that exactly "4" is
    // left to be read as the rank.
    Input::Instance().ReportKey(Key::Erase);
    phone->Frame();
    // The button name comes from the first child, so the test does not depend on which animal
    // heads the list.
    Tap("Debug/" + UI_Debug::Instance()->animalButtons->Children().at(0)->name);
    EXPECT_EQ(std::ranges::count(MasterManager::ArmyManager().GetAllUnits(), 4, &UnitContainer::unitRank), 1);
}

TEST_F(DeveloperMenu, JumpsToALevelExceptFromTheBattlefield) {
    OpenMenu(5);
    OpenArea("Debug/Levels");
    Type("Debug/Level", "8");
    Tap("Debug/Go");
    EXPECT_EQ(LevelIndex(), 8);

    UI_Debug& menu = *UI_Debug::Instance();
    menu.ToggleDebug();
    EnterCampaign();
    menu.levelField->SetText("4");
    // Called directly while the campaign screen is open: the typed 4 must be ignored and level 8
    // kept.
    menu.ChangeLevel();
    EXPECT_EQ(LevelIndex(), 8);
}

TEST_F(DeveloperMenu, RestartsFromATypedSaveButNotFromNonsense) {
    OpenMenu(5, {{"Coins", 700}}, {{Animals::Caveman, 3, Vec2i(1, 0)}});
    const Ref<UI_Debug> menu = InstallDeveloperMenu();
    menu->saveField->SetText("nonsense");
    menu->InputSaveFile();
    // Writes the running game's save into the same field, replacing the nonsense. Reading 700
    // coins back shows that the bad text changed nothing.
    menu->OutputSaveFile();
    Json save = Json::parse(menu->saveField->Text());
    EXPECT_EQ(save["Coins"], 700);

    save["Coins"] = 55;
    menu->saveField->SetText(save.dump());
    menu->InputSaveFile();
    // The Ref empties when the restart destroys the old menu. Waiting for that as well as for the
    // splash button keeps the test from acting on the old game.
    ASSERT_TRUE(phone->WaitUntil([&] { return !menu && CanTap("Splash/Start"); }, 30));
    Tap("Splash/Start");
    Await("MainMenu");
    EXPECT_EQ(Coins(), 55);
    ExpectGamePlaysOn();
}

TEST_F(DeveloperMenu, ASaveButtonLoadsItsSave) {
    OpenMenu(5, {{"Coins", 700}});
    Json save = Json::parse(ExtendedPlayerPrefs::SerialisePlayerPrefs());
    save["Coins"] = 55;
    const Ref<UI_Debug> menu = InstallDeveloperMenu();
    // The first save is JSON cut off after a key and must be refused; the second is a complete
    // save with 55 coins. OpenArea installs the menu again, so this works only while a second
    // install keeps the menu that already exists.
    menu->testSaveGames = {{"broken", "{\"Coins\":"}, {"poor", save.dump()}};
    OpenArea("Debug/Saves");

    Tap("Debug/Load file broken");
    phone->Wait(1);
    ASSERT_TRUE(menu) << "no restart";
    EXPECT_EQ(Coins(), 700);
    Tap("Debug/Load file poor");
    ASSERT_TRUE(phone->WaitUntil([&] { return !menu && CanTap("Splash/Start"); }, 30));
    Tap("Splash/Start");
    Await("MainMenu");
    EXPECT_EQ(Coins(), 55);
}

// The orderly quit that follows must not save the running game over the wiped one.
TEST_F(DeveloperMenu, StoringTestGroupsCanWipeTheSave) {
    // An empty level means that the key must be absent from the wiped save; skipping the lessons
    // must write the level that follows them.
    const struct {
        bool skipLessons;
        std::optional<int> level;
    } cases[] = {{false, std::nullopt}, {true, Global::PostFTUELevelId}};
    for (const auto& c : cases) {
        OpenMenu(7, {{"Coins", 700}});
        UI_Debug& menu = InstallDeveloperMenu();
        menu.AddABTest({.testName = "PurchaserTest", .testType = ABTestingHandler::TestType::ABTest});
        // The group is typed as a letter and stored as a number: "c" is expected below as "2".
        menu.testRows->Children().at(0)->Get<DebugUI_ControlGroup>()->inputField->SetText("c");
        c.skipLessons ? menu.SetABTestingGroupsAndSkipFTUE() : menu.SetABTestingGroupsAndReset();
        phone->Quit();

        const Json file = Json::parse(ReadFile(home / "preferences.json").value());
        // SavedValues is itself JSON text inside the JSON file, so it needs a second parse.
        const Json save = Json::parse(file.value("SavedValues", "{}"));
        EXPECT_EQ(save.value("ABDebug_PurchaserTest(active)", ""), "2") << c.skipLessons;
        EXPECT_NE(save.value("Coins", 0), 700) << c.skipLessons;
        // The optional tells a missing level apart from a saved level 0.
        EXPECT_EQ(save.contains("CurrentCampaignLevel") ? std::optional(save["CurrentCampaignLevel"].get<int>())
                                                        : std::nullopt,
                  c.level);
    }
}

TEST_F(DeveloperMenu, SkippingTheLessonsLeavesAGameThatPlaysOn) {
    // Zero coins and three units would both fail the checks below, so passing them shows that the
    // skip replaced the army and paid out coins.
    OpenMenu(9, {{"Coins", 0}}, {{Animals::Caveman, 5}, {Animals::Caveman}, {Animals::Caveman}});
    Global::SkipFTUE();
    EXPECT_EQ(LevelIndex(), Global::PostFTUELevelId);
    EXPECT_EQ(ArmySize(), 2);
    EXPECT_GT(Coins(), 0);
    ExpectGamePlaysOn();
}

}  // namespace
