/*
 * Drives whole battles through the interface, from set-up to the end-of-round screen, and compares
 * what the labels show with what the managers hold. A test first starts or arrives at a level with
 * a chosen army, then fights, and then leaves by a button or by the back key. Coins are followed
 * in two places, the round's rewards and the player's purse, since the moment of payment is itself
 * under test.
 */
#include "army/areas/area_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "screens/battle/ui_hud.h"
#include "support/data_overlay.h"
#include "support/set_up_test.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

using enum Animals;

class BattleScreens : public SetUpTest {
protected:
    // Levels count from zero, while the title counts from one: a start at 7 is shown as "Level 8".
    static constexpr int bossLevel = 9;
    static constexpr int warpLevel = 16;
    static constexpr Vec2i front{1, 0};

    // Reads the round's own tally, which is already filled on the end screen while Coins() has not
    // yet moved.
    static int RoundCoins() { return MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins); }

    // Needs a running battle beyond the first levels, whose pause has no GiveUp to tap. It stops
    // on the lost screen, so the caller still has to leave that.
    void GiveUp() {
        Tap("HUD/Pause");
        Tap("GiveUp");
        Await("EOR_Lose");
    }
};

TEST_F(BattleScreens, ThePauseStopsTimeHoweverItIsReached) {
    Start(Json::object());
    Tap("Fight");
    Back();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(CanTap("GiveUp")) << "not in the first levels";
    Back();
    EXPECT_EQ(Time::Scale(), 1.0f);

    // Coming back to the foreground must open the pause by itself; nothing is tapped before Pause
    // is awaited.
    phone->SetInForeground(false);
    phone->SetInForeground(true);
    Await("Pause");
    Tap("Resume");
    Await("EOR_Win");
    Tap("EOR_Win/Continue");
    EXPECT_TRUE(Shows("Level 2"));
}

TEST_F(BattleScreens, TheBossBarShowsTheBossAlsoAfterAPause) {
    Arrive(bossLevel, {{Caveman, 5, front}});
    const Ref<Unit> boss = MasterManager::BattleManager().EnemyArmy().at(0);
    // Worked out afresh at each call, so that every comparison uses the boss's health at that
    // moment.
    const auto health = [&] { return fmt::format("{}/{}", boss->CurrentHP(), boss->CurrentMaxHP()); };
    const Label& bar = *MasterManager::UIManager().uiHud->bossHealth;
    phone->Tap("Fight");
    ASSERT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("HUD"); }, 2));
    EXPECT_EQ(bar.Text(), health());

    // The boss must be hurt before the pause. At full health, a bar that had never moved from its
    // first text would pass the last check as well.
    ASSERT_TRUE(phone->WaitUntil([&] { return boss->CurrentHP() < boss->CurrentMaxHP(); }, 30));
    Back();
    phone->Back();
    ASSERT_TRUE(phone->WaitUntil([] { return PanelManager::IsPanelEnabled(PanelID::HUD); }, 2));
    EXPECT_EQ(bar.Text(), health());
}

// Fought from a campaign boss level, so that the campaign's boss would show if the bar looked there.
TEST_F(BattleScreens, AChallengesBossBarShowsItsOwnBoss) {
    // The changed track is written before the game is started at the level. The searched row has
    // to match the file exactly for the boss to get in.
    const DataOverlay data;
    const std::string track = Assets::ReadText("Levels/Challenges/ForestFrenzy.json");
    data.Write("Levels/Challenges/ForestFrenzy.json",
               ReplaceAll(track, R"("army": [".. b1 b2 b2 b1 ..",)",
                          R"("boss": "Cats_Boss_Title_1", "army": [".. .. M! ++ .. ..", ".. .. ++ ++ .. ..",)"));
    StartAt(bossLevel, {{Caveman, 10, front}});
    EnterChallenge();
    phone->Tap("Fight");
    ASSERT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("HUD"); }, 2));

    const auto& enemies = MasterManager::BattleManager().EnemyArmy();
    // The boss is looked up by its flag, not by its place in the army, and the assertion guards
    // the dereferences below.
    const auto boss = std::ranges::find_if(enemies, [](const Ref<Unit>& unit) { return unit->IsBoss(); });
    ASSERT_NE(boss, enemies.end());
    // The one argument is printed twice, so a maximum of 120 would read "120/120": the bar is
    // expected to be full as the fight opens.
    EXPECT_EQ(MasterManager::UIManager().uiHud->bossHealth->Text(), fmt::format("{0}/{0}", (*boss)->CurrentMaxHP()));
    EXPECT_TRUE(Shows("Old Longtooth"));
}

TEST_F(BattleScreens, TheBattleKeepsTheTitleOfTheSetUp) {
    // Reads the title off the HUD once the fight is open, so the same steps serve a challenge and
    // a campaign level.
    const auto fightAndRead = [this] {
        phone->Tap("Fight");
        EXPECT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("HUD"); }, 2));
        return MasterManager::UIManager().uiHud->levelTitle->GetNode().Get<Label>()->Text();
    };
    StartAt(7, {{Caveman, 10, front}});
    EnterChallenge();
    EXPECT_EQ(fightAndRead(), "Forest Frenzy") << "a challenge has no level number";
    GiveUp();
    EnterCampaign();
    EXPECT_EQ(fightAndRead(), "Level 8");
}

TEST_F(BattleScreens, TheCountersAreRightAfterABossLevel) {
    Arrive(bossLevel, {{Caveman, 10, front}});
    Tap("Fight");
    Await("EOR_WinBoss");
    Back();
    EnterCampaign();
    // Read in the set-up of the following level, before Fight is tapped, to be compared with the
    // HUD's counter afterwards.
    const std::string enemies = std::to_string(MasterManager::BattleManager().EnemyArmySize());
    phone->Tap("Fight");
    ASSERT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("HUD"); }, 2));
    EXPECT_EQ(MasterManager::UIManager().uiHud->enemyCount.text->Text(), enemies);
}

// Each way begins anew with an empty purse, so the final sum can be held against this round's
// earnings alone.
TEST_F(BattleScreens, EveryWayOutPaysTheRoundOnce) {
    for (const std::string_view way : {"EOR_Win/Continue", "Callouts/IdleChest"}) {
        Arrive(7, {{Caveman, 10, front}}, {{"Coins", 0}});
        Tap("Fight");
        Await("EOR_Win");
        const int earned = RoundCoins();
        ASSERT_GT(earned, 0);
        EXPECT_EQ(Coins(), 0);

        // Back follows 0.2 seconds after the first way out, to ask for a second exit. With 50
        // earned, paying on both would leave 100 instead of 50.
        phone->Tap(way);
        phone->Wait(0.2);
        Back();
        EXPECT_EQ(Coins(), earned) << way;
        EXPECT_FALSE(ScreenView::IsOpen("EOR_Win|Callouts")) << way;
        EXPECT_EQ(MasterManager::AreaManager().CurrentMenuArea(), MenuAreas::Menu) << way;
    }
}

// With 40 earned, the screen must show "x 120" and the purse end at 120. Triple must be gone after
// one advert, or the sum could be multiplied again.
TEST_F(BattleScreens, AnAdvertTriplesTheCoinsOnce) {
    Start(Json::object());
    Tap("Fight");
    Await("EOR_Win");
    const int earned = RoundCoins();
    Tap("Triple");
    phone->Wait(4);
    Tap("Advert/Close");
    EXPECT_TRUE(Shows(fmt::format("x {}", 3 * earned)));
    EXPECT_FALSE(CanTap("Triple"));
    Tap("EOR_Win/Continue");
    EXPECT_EQ(Coins(), 3 * earned);
}

TEST_F(BattleScreens, OnlyALevelOfAnotherEraWarpsHome) {
    // The warp's level is lost, and a challenge won while that scenery is still in force.
    Arrive(warpLevel, {{Caveman, 10, front}});
    Tap("Fight");
    GiveUp();
    Tap("EOR_Lose/Continue");
    // The challenge proves something only while the override is still in force, hence an assertion
    // that stops the test.
    ASSERT_TRUE(MasterManager::AreaManager().UsingOverride());
    EnterChallenge();
    Tap("Fight");
    Await("EOR_Win");
    Back();
    EXPECT_TRUE(ScreenView::IsOpen("Challenges"));

    // The warp level was lost, so the campaign still stands there; winning it now must pass
    // through the vortex before the main menu.
    EnterCampaign();
    Tap("Fight");
    Await("EOR_Win");
    phone->Back();
    EXPECT_EQ(MasterManager::AreaManager().CurrentMenuArea(), MenuAreas::Cutscene_Vortex);
    Await("MainMenu");
}

}  // namespace
