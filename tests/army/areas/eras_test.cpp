/*
 * Boots the game at a saved campaign level and checks which battlefield is loaded and whether the
 * era's ambience plays. The second test follows one AreaManager into a challenge and back, so its
 * steps depend on their order.
 */
#include "army/areas/area_manager.h"
#include "army/areas/environment_area_controller.h"
#include "engine/audio/audio.h"
#include "support/game_test.h"

namespace {

using Eras = GameTest;

std::string ShownBattlefield() { return MasterManager::AreaManager().fightEnvironment.Loaded()->GetNode().name; }

TEST_F(Eras, TheFirstStageHasItsOwnBattlefieldAndAfterItTheErasTakeTurnsByLevel) {
    for (const auto& [level, battlefield] :
         {std::pair(1, "Prehistoric_1"), {12, "Prehistoric_1"}, {13, "Prehistoric_2"}}) {
        // The container is the level divided by ten, rounded down: 12 gives 1.
        Boot({{"CurrentCampaignLevel", level}, {"CurrentCampaignLevelContainer", level / 10}});
        EXPECT_EQ(ShownBattlefield(), battlefield) << level;
    }
}

TEST_F(Eras, TheAmbienceStopsForAChallengeAndReturnsOnlyWithAChangeOfEra) {
    Boot({{"CurrentCampaignLevel", 12}, {"CurrentCampaignLevelContainer", 1}});
    AreaManager& areas = MasterManager::AreaManager();
    EXPECT_TRUE(Audio::IsPlaying("AMB_Prehistoric"));
    areas.SwitchToChallengeArea("Nowhere");
    // Gives the switch time to silence the ambience.
    RunFor(0.5);
    EXPECT_FALSE(Audio::IsPlaying("AMB_Prehistoric"));

    areas.ReturnFromChallengeArea();
    areas.SetupArea(PanelID::MainMenu, false, true);
    RunFor(0.5);
    // The era is the same as before the challenge, so the battlefield returns but the sound does
    // not.
    EXPECT_FALSE(Audio::IsPlaying("AMB_Prehistoric"));
    EXPECT_EQ(ShownBattlefield(), "Prehistoric_1");
}

}  // namespace
