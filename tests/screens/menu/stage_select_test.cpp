/*
 * Checks the stage selection reached by the menu's Play button: which tile it opens on, where its
 * Play button lies and which banners it shows. Level indices count from zero, while the screen's
 * text counts from one.
 */
#include "army/levels/level_manager.h"
#include "screens/menu/stage_select_tile.h"
#include "screens/menu/ui_stage_select.h"
#include "support/menu_test.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/loc_manager.h"
#include "ui/ui_manager.h"

namespace {

using StageSelectTest = MenuTest;

TEST_F(StageSelectTest, TheCarouselCentresOnTheCurrentStageHoweverFarTheCampaignHasMoved) {
    OpenMenu(3);
    LevelManager& campaign = MasterManager::LevelManager();
    // The campaign is advanced under the running menu, without a restart. A stage holds ten
    // levels, so indices 3 and 4 share tile 0 and 22 falls on tile 2.
    for (const int level : {3, 4, 22}) {
        while (campaign.CurrentCampaignLevelIndex() < level) campaign.MoveToNextCampaignLevel();
        Tap("MainMenu/Play");
        EXPECT_EQ(MasterManager::UIManager().stageSelect->CurrentTile()->CurrentIndex(), level / 10);
        EXPECT_TRUE(Shows(fmt::format("Level {}", level + 1)));
        EXPECT_NEAR(ScreenView::FindControl("StageSelect/Play").value().point.x, 270.0f, 1.0f) << level;
        Tap("StageSelect/Back");
    }
}

TEST_F(StageSelectTest, BossesAndWarpsAreAnnounced) {
    const struct {
        int level;
        bool boss, warp;
    } cases[] = {{8, false, false}, {9, true, false}, {26, false, true}};
    for (const auto& c : cases) {
        OpenMenu(c.level);
        Tap("MainMenu/Play");
        // Comparing with the expected flag also catches a banner that shows where it should not,
        // as at index 8, just before the boss at 9.
        EXPECT_EQ(Shows(LocManager::Instance()->Get(LocIDs::Banner_BossBattle)), c.boss) << c.level;
        EXPECT_EQ(Shows(LocManager::Instance()->Get(LocIDs::Banner_TimeWarp)), c.warp) << c.level;
        Tap("StageSelect/Play");
        Await("BattlefieldSetUp");
    }
}

}  // namespace
