/*
 * Tests a challenge's tile against the track it displays: what its attack button sets up, and how
 * it changes when the wait for new tries runs out. The fixture boots a game with saved progress
 * and builds a single tile, and each test calls SetUp on it after preparing the track.
 */
#include "screens/challenges/challenge_tile.h"

#include "army/levels/challenges_container.h"
#include "battle/field/fight_area.h"
#include "engine/widgets/label.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

class ChallengeTiles : public GameTest {
protected:
    void SetUp() override {
        // The saved index 1 is the second level, which is why the tests expect levels.at(1) and a
        // counter of "2/5".
        Boot({{"CurrentCampaignLevel", 20}, {"ForestFrenzy_currentIndex", 1}});
        track = MasterManager::ChallengesContainer().GetChallengeInfo(ChallengeLevel::ForestFrenzy);
        tile = Instantiate(kit::AddLayer(Root(), "Tiles", 0), "Tile", BuildChallengeTile).Get<ChallengeTile>();
    }

    Ref<ChallengeInfo> track;
    Ref<ChallengeTile> tile;
};

}  // namespace

TEST_F(ChallengeTiles, PlayingSetsUpTheTracksLevelWithoutSpendingATry) {
    tile->SetUp(*track);
    EXPECT_FALSE(tile->refreshIn->GetNode().IsActive());
    tile->AttackButton();
    EXPECT_EQ(FightArea::Instance()->CurrentLevel(), track->Container().levels.at(1));
    EXPECT_EQ(track->TimesAttempted(), 0);
}

TEST_F(ChallengeTiles, TheTriesComeBackTheMomentTheCountdownEnds) {
    while (!track->OutOfEnergy()) track->UseEnergy();
    // Puts the clock three seconds before the reset, so the end of the countdown can be reached by
    // running frames.
    clock.Jump(track->ResetTime().AddSeconds(-3) - clock.LocalNow());
    tile->SetUp(*track);
    RunFor(2.5);
    EXPECT_TRUE(tile->buttonAd->IsActive());
    // After 2.5 of the 3 seconds half a second is left, and it shows as one: the countdown rounds
    // up.
    EXPECT_THAT(tile->refreshIn->substituteStrings, testing::ElementsAre("00:00:01"));
    EXPECT_EQ(tile->levelCounterAd->Text(), "2/5");

    // This passes the reset by half a second. SetUp is not called again, so the tile itself has to
    // swap the buttons, hide the countdown and renew the counter.
    RunFor(1);
    EXPECT_TRUE(tile->buttonEnergy->IsActive());
    EXPECT_FALSE(tile->refreshIn->GetNode().IsActive());
    EXPECT_EQ(tile->levelCounter->Text(), "1/5");
}
