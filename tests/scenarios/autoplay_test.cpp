/*
 * Lets automatic players loose on the whole game and checks that they get through it as a person
 * would. An auto player plays towards a level index and calls back at each glance, where a test
 * can collect texts or break off; a monkey acts at random from a seed. Tests either start from an
 * empty folder or set up a save with the army and currencies that a situation needs. Progress is
 * then read from the campaign's level index and the player's record of battles.
 */
#include <fmt/ranges.h>

#include <set>

#include "army/army_manager.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/missions/mission_manager.h"
#include "engine/base/assets.h"
#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "support/menu_test.h"
#include "support/set_up_test.h"
#include "ui/localisation/loc_languages.h"

namespace {

constexpr int firstLevelAfterGuidance = 8;

int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

// A player who is left to find their own way.
class Autoplay : public SetUpTest {
protected:
    // Starts a new phone on the given folder, so whatever the last one saved there is carried
    // over, as in a restart.
    void SwitchOn(const TemporaryFolder& folder, std::uint64_t seed = 1) {
        TearDown();
        phone.reset();
        phone.emplace(TestPhone::Options{.home = folder.Path(), .seed = seed});
    }

    static void ExpectAllLessonsLearnt() {
        EXPECT_EQ(ExtendedPlayerPrefs::GetInt(UI_BattlefieldSetUp::seenBuyingKey), 1);
        EXPECT_EQ(ExtendedPlayerPrefs::GetInt(UI_BattlefieldSetUp::seenMergingKey), 1);
        EXPECT_TRUE(UI_MainMenuScreen::SeenChestFTUE());
    }
};

}  // namespace

TEST_F(Autoplay, ANewPlayerIsTaughtEverythingAndMissesNoText) {
    SwitchOn(home);
    AutoPlayer player(*phone);
    std::set<std::string> texts;
    player.onGlance = [&texts] {
        for (const auto& shown : ScreenView::Texts()) texts.insert(shown.text);
    };
    player.PlayUntil(12);

    ExpectAllLessonsLearnt();
    EXPECT_THAT(texts, testing::Contains("Level 10"));
    // Neither a missing translation nor a placeholder left unfilled, such as "[0]", may ever have
    // been shown.
    EXPECT_THAT(texts, testing::Each(testing::Not(testing::ContainsRegex("MISSING!|\\[[0-9]\\]"))));
    EXPECT_THAT(ReadFile(home / "game.log").value_or(""), testing::Not(testing::HasSubstr("There is no sound")));
    for (int battle = 0; battle < 5; ++battle) EXPECT_TRUE(player.Battles().at(battle).won) << "battle " << battle;
}

TEST_F(Autoplay, TheGuidanceSurvivesARestartOnEveryScreen) {
    // Thrown from the glance to break out of the player in the middle of its work.
    struct Interruption {};
    for (const bool powerCut : {false, true}) {
        const TemporaryFolder folder;
        std::set<std::string> seen;
        // Every restart gets at least one screen further, because screens already seen no longer
        // interrupt. The loop ends with the first run that meets nothing new before its goal.
        for (bool arrived = false; !arrived;) {
            SwitchOn(folder);
            AutoPlayer player(*phone);
            player.onGlance = [&seen] {
                const auto popup = ScreenView::Popup();
                const auto screen =
                    fmt::format("{} {} {}", LevelIndex(), ScreenView::Panels(), popup ? EnumName(*popup) : "");
                // The insertion succeeds the first time a mix of level, panels and popup appears,
                // and just then the game is interrupted.
                if (seen.insert(screen).second) throw Interruption();
            };
            try {
                player.PlayUntil(firstLevelAfterGuidance);
                arrived = true;
            } catch (const Interruption&) {
                // In a power cut the game is not told to quit; the next start simply replaces the
                // phone.
                if (!powerCut) phone->Quit();
            }
        }
        SCOPED_TRACE(powerCut ? "power cuts" : "orderly quits");
        ExpectAllLessonsLearnt();
        EXPECT_GT(seen.size(), 40U);
        // The phone outlives this round's folder unless it is dropped here.
        phone.reset();
    }
}

TEST_F(Autoplay, TheScriptReachesLevel25) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        const TemporaryFolder folder;
        Script script({.home = folder.Path(), .seed = seed});
        const Json answer = Json::parse(script.Run("autoplay 25"));
        EXPECT_TRUE(script.Succeeded()) << answer;
        EXPECT_EQ(LevelIndex(), 25);
        // The wins must match the 25 levels passed, however many battles were lost on the way.
        EXPECT_EQ(answer.at("battles").get<int>() - answer.at("losses").get<int>(), 25);
    }
}

TEST_F(Autoplay, SellsItsWayOutOfAFullStable) {
    std::vector<Owned> units{{Animals::Caveman, 10, Vec2i(0, 0)}};
    // Resizing fills up behind the caveman, giving 125 units of which he alone has a place on the
    // field.
    units.resize(125, {Animals::Turtle, 10});
    StartAt(10, units);
    AutoPlayer(*phone).PlayUntil(11);
    EXPECT_FALSE(UI_BattlefieldSetUp::StableIsFull());
}

// A ready lucky boost stands where the buy button was; when it cannot be had, there is nothing to buy.
TEST_F(Autoplay, FightsOnPastALuckyBoostThatItCannotHave) {
    std::vector<Owned> units{{Animals::Caveman, 3, Vec2i(0, 0)}};
    // Counting the caveman, this leaves two places free in the barracks.
    units.resize(Global::barracksMax - 2, {Animals::Turtle, 1});
    StartAt(20, units, {{"Coins", 1000000}, {"Gems", 1000000}, {"LuckyBoostProgress", 1000}});
    AutoPlayer player(*phone);
    EXPECT_NO_THROW(player.PlayUntil(21));
    EXPECT_FALSE(player.Battles().empty());
}

// Once the campaign is won its index stays on the last level, so a player asked for the end again fights that level.
TEST_F(Autoplay, FightsTheLastLevelAgainOnceTheCampaignIsWon) {
    std::vector<Owned> units{{Animals::Trex, 10, Vec2i(0, 0)}};
    units.resize(40, {Animals::Trex, 10});
    // Index 359 is the last level, so there is a single battle left to win.
    StartAt(359, units, {{"Coins", 100000000}, {"Gems", 1000000}});
    AutoPlayer player(*phone);
    player.PlayUntil(360);
    const std::size_t first = player.Battles().size();
    ASSERT_GE(first, 1U);
    // The goal of 360 was met by winning, though the index never shows it. Asking again must bring
    // a fresh battle and not return at once.
    player.PlayUntil(360);
    EXPECT_GT(player.Battles().size(), first);
    EXPECT_TRUE(player.Battles().back().won);
    EXPECT_EQ(LevelIndex(), 359);
    // Beyond the end of the campaign the player has to give up with an error instead of fighting
    // on forever.
    EXPECT_THROW(player.PlayUntil(361), PlaytestError);
}

TEST_F(Autoplay, SaysSoWhenTheArmyIsHopeless) {
    StartAt(29, {{Animals::Caveman, 1, Vec2i(0, 0)}});
    // An idle player does nothing to improve the army, so one weak caveman must end in an error,
    // with the level unchanged.
    EXPECT_THROW(AutoPlayer(*phone, AutoPlayer::Style::Idle).PlayUntil(30), PlaytestError);
    EXPECT_EQ(LevelIndex(), 29);
}

// A monkey may leave the missions scrolled to their end, in another language, with the missions to claim out of view.
TEST_F(MenuTest, AutoplayLooksThroughAListAsAPlayerWould) {
    OpenMenu(12,
             {{"CurrentLanguage", ToInt(LocLanguages::French)},
              {"DailyMissions",
               "BattleVictories:Easy:3:False-KillAnimals:Easy:40:False-OpenChests:Hard:0:False-"
               "LevelUpAnimals:Hard:0:False-TriggerPerks:Hard:0:False-GetNewAnimals:Hard:0:False"},
              {"DailyMissionsEndTime", "2030-01-01T20:00:00"}},
             {{Animals::Caveman, 5, Vec2i(0, 0)}, {Animals::Caveman, 5, Vec2i(2, 0)}});
    Tap("Nav/Missions");
    // Seen here and gone after the swipes: both checks make sure that the claim really is out of
    // view before the player begins.
    ASSERT_TRUE(CanTap("Missions/Claim"));
    for (int swipe = 0; swipe < 3; ++swipe) Drag({60, 800}, {60, 250});
    ASSERT_FALSE(CanTap("Missions/Claim"));

    AutoPlayer(*phone).PlayUntil(13);
    EXPECT_FALSE(MasterManager::MissionManager().HasCompletedUnclaimedMissions());
}

// The quit question is asked again by a second back key while the first one is still closing; the monkey must not tap
// at it then either.
TEST_F(MenuTest, TheMonkeyNeverAnswersTheQuitQuestion) {
    OpenMenu(8);
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        phone->Back();
        ASSERT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("popup:YesNo"); }, 5));
        // The second key starts to close the question, and the short wait leaves it still closing
        // when the third asks again.
        phone->Back();
        phone->Wait(0.1);
        phone->Back();
        Monkey monkey(*phone, seed);
        // Ten actions give each seed several chances to hit the question, and a wrong answer would
        // end the game, which the next check would notice.
        for (int action = 0; action < 10; ++action) ASSERT_NO_THROW(monkey.Act()) << "seed " << seed;
        ASSERT_TRUE(phone->IsRunning());
        // Clears whatever the monkey left open, so that the next seed starts without a popup.
        Back();
        while (ScreenView::Popup()) Back();
    }
}
