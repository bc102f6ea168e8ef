/*
 * Checks which campaign stages are held around the player's position, how that position advances,
 * is mended and is saved, and how a challenge track keeps its period, position and badge. The
 * campaign tests lay small stage files over the shipped ones before they boot, so the level
 * manager starts on them. Saved values are read after Quit, while Restart shows what the game
 * itself takes back from its save.
 */
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "support/data_overlay.h"
#include "support/game_test.h"

using testing::HasSubstr;

namespace {

// A campaign of stages of two levels: two cavemen, then a mammoth as the boss.
class Campaign : public GameTest {
protected:
    void WriteStages(int count) {
        Json campaign = Json::parse(Assets::ReadText("Levels/Campaign.json"), nullptr, true, true);
        // Six stages are kept besides the current one. In the middle of the road they split three
        // and three, and at either end the side with room takes the rest: stage 0 of 10 has 1 to 6
        // ahead, stage 9 has 3 to 8 behind.
        campaign["loadedStages"] = 6;
        campaign["stages"] = Json::array();
        for (int stage = 0; stage < count; ++stage) {
            campaign["stages"].push_back(fmt::format("Stage{}", stage));
            // Each stage holds two levels, so stage 4 begins at level 8. A test that needs another
            // stage calls WriteStage after WriteStages, which would otherwise overwrite it.
            WriteStage(stage, stage * 2);
        }
        data.Write("Levels/Campaign.json", campaign.dump());
    }

    void WriteStage(int stage, int firstLevel, std::string_view levels = twoLevels) {
        // The doubled braces are fmt's escape for literal ones; the two single pairs take the
        // first level and the list of levels.
        data.Write(fmt::format("Stage{}.json", stage),
                   fmt::format(R"({{"name": "Play", "firstLevel": {}, "grid": [3, 3], "levels": [{}],
                                    "legend": {{"c": "Caveman", "M": "WoollyMammoth"}}}})",
                               firstLevel, levels));
    }

    void BootAt(int level, int stage) {
        Boot({{"CurrentCampaignLevel", level}, {"CurrentCampaignLevelContainer", stage}});
    }
    static LevelManager& Levels() { return MasterManager::LevelManager(); }

    // The loaded stages, with the current one in brackets.
    static std::string Window() {
        std::string text;
        for (const auto& stage : Levels().LevelContainerHistory()) text += fmt::to_string(stage->CurrentIndex);
        text += fmt::format("[{}]", Levels().CurrentContainerIndex());
        for (const auto& stage : Levels().LevelContainerFuture()) text += fmt::to_string(stage->CurrentIndex);
        return text;
    }

    static constexpr std::string_view twoLevels =
        R"({"coins": 1, "army": ["c1 .. c2"]}, {"coins": 1, "boss": "Fight", "army": ["M! ++ .."]})";
    DataOverlay data;
};

using Challenges = GameTest;

ChallengeInfo& Forest() { return *MasterManager::ChallengesContainer().GetChallengeInfo(ChallengeLevel::ForestFrenzy); }

}  // namespace

TEST_F(Campaign, LoadsAWindowAroundTheCurrentStage) {
    const struct {
        int stages, current;
        std::string_view window;
    } cases[] = {{10, 0, "[0]123456"}, {10, 4, "123[4]567"}, {10, 9, "345678[9]"}, {3, 1, "0[1]2"}, {6, 4, "0123[4]5"}};
    for (const auto& c : cases) {
        WriteStages(c.stages);
        BootAt(c.current * 2, c.current);
        EXPECT_EQ(Window(), c.window);
    }
}

TEST_F(Campaign, RunsThroughEveryLevelAndStaysOnTheLast) {
    WriteStages(10);
    BootAt(0, 0);
    // Ten stages of two levels end at level 19. The moves for 20 and 21 ask for more road than
    // there is and must leave the position where it was.
    for (int level = 1; level <= 21; ++level) {
        Levels().MoveToNextCampaignLevel();
        ASSERT_EQ(Levels().GetCurrentCampaignLevel()->levelIndex, std::min(level, 19));
    }
    EXPECT_EQ(Window(), "345678[9]");
    const auto reached = SentEvents("fb_mobile_level_achieved");
    ASSERT_EQ(reached.size(), 19U) << "an advance is reported, staying on the last level is not";
    EXPECT_EQ(reached.front()["fb_level"], 1);
    EXPECT_EQ(reached.back()["fb_level"], 19);
    Quit();
    EXPECT_EQ(ReadSave()["CurrentCampaignLevel"], 19);
    EXPECT_EQ(ReadSave()["CurrentCampaignLevelContainer"], 9);
}

TEST_F(Campaign, AWrongPositionIsRepairedAndSaved) {
    WriteStages(10);
    const struct {
        // The level decides and the stage follows from it: level 3 belongs to stage 3 / 2 = 1,
        // whatever the save says. A level outside the road is clamped first, so INT_MAX becomes 19
        // in stage 9 and INT_MIN becomes 0 in stage 0.
        int level, stage, mendedLevel, mendedStage;
    } cases[] = {{3, 0, 3, 1}, {18, 0, 18, 9}, {5, 77, 5, 2}, {5, -1, 5, 2}, {INT_MAX, 3, 19, 9}, {INT_MIN, 3, 0, 0}};
    for (const auto& c : cases) {
        BootAt(c.level, c.stage);
        Quit();
        EXPECT_EQ(ReadSave()["CurrentCampaignLevel"], c.mendedLevel);
        EXPECT_EQ(ReadSave()["CurrentCampaignLevelContainer"], c.mendedStage);
    }
}

TEST_F(Campaign, StopsBeforeAGapInTheIndexes) {
    WriteStages(2);
    // The second stage now begins at 5 instead of 2, so the levels that exist are 0, 1, 5 and 6. A
    // lookup by id counts positions along that list: id 3 is the level with index 6, and id 4 lies
    // past the end.
    WriteStage(1, 5);
    BootAt(1, 0);
    Levels().MoveToNextCampaignLevel();
    EXPECT_EQ(Logged("The level index 2 is missing."), 1);
    EXPECT_EQ(Window(), "[0]1");
    EXPECT_EQ(Levels().GetLevelByLevelId(3)->levelIndex, 6);
    EXPECT_FALSE(Levels().GetLevelByLevelId(4));
}

TEST_F(Campaign, LooksAheadAcrossStagesAndAlwaysComesToAnEnd) {
    WriteStages(3);
    WriteStage(0, 0, R"({"coins": 1, "army": ["c1 c1 c1"]}, {"coins": 1, "army": ["c1 .. .."]})");
    WriteStage(2, 4, R"({"coins": 1, "army": []})");
    BootAt(1, 0);
    // From level 1 the boss is two levels on, at level 3. The range counts the current level as
    // its first, so 2 covers levels 1 and 2, and 3 is the smallest range that reaches it.
    EXPECT_FALSE(Levels().BossFightInRange(2).found);
    EXPECT_EQ(Levels().BossFightInRange(3).offset, 2);
    EXPECT_FALSE(Levels().AnimalUnlockInRange(50).found);
    // Just the part of the stage still to be played counts: the single c1 of level 1, not the
    // three of level 0.
    EXPECT_EQ(Levels().GetAnimalsNeededForContainer(), (GroupCounts{{{2, false}, 1}}));
    // Level 1 has one c1 and level 2 has two units of the same kind, which makes three. The rest
    // of the road adds none, so a target of four ends in -1 rather than in an endless search.
    EXPECT_EQ(Levels().GetFirstAnimalIDToOccurTargetTimes(3), 2);
    EXPECT_EQ(Levels().GetFirstAnimalIDToOccurTargetTimes(4), -1);

    WriteStages(1);
    BootAt(1, 0);
    EXPECT_EQ(Levels().GetFirstAnimalIDToOccurTargetTimes(9), 2);
}

TEST_F(Campaign, AMistakeInAnArmyIsNamed) {
    WriteStages(1);
    // Each faulty army is paired with a fragment of the error it must raise. The first fragment
    // also pins the path to the entry, so that whoever edits a stage file can find the mistake.
    for (const auto& [army, message] : {std::pair("c1 x1 ..", "levels[0].army[0]: \"x1\""),
                                        {"c11 .. ..", "\"c11\""},
                                        {"c1 c1", "each column"},
                                        {"M! ++ ..", "needs both a name"}}) {
        WriteStage(0, 0, fmt::format(R"({{"coins": 1, "army": ["{}"]}})", army));
        EXPECT_THAT([] { LevelContainer::Load("Stage0"); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(Challenges, ThePeriodRunsFromTheFirstTryAndItsEndStartsTheTrackOver) {
    Boot();
    Forest().UseEnergy();
    const DateTime end = clock.LocalNow().AddHours(Forest().hoursBetweenResets);
    clock.Jump(TimeSpan::FromHours(1));
    // This try comes an hour into the period. It raises the count to 2 but must not push the end
    // back.
    Forest().UseEnergy();
    Forest().MoveToNextLevel();
    Restart();
    EXPECT_EQ(Forest().ResetTime(), end);
    EXPECT_EQ(Forest().TimesAttempted(), 2);
    EXPECT_EQ(Forest().CurrentIndex(), 1);

    // The clock lands exactly on the end, which already counts as over.
    clock.Jump(end - clock.LocalNow());
    Restart();
    EXPECT_EQ(Forest().TimesAttempted(), 0);
    EXPECT_EQ(Forest().CurrentIndex(), 0);
}

TEST_F(Challenges, ThePositionAlwaysNamesALevel) {
    Boot({{"ForestFrenzy_currentIndex", 99}});
    EXPECT_EQ(Forest().CurrentIndex(), 0);
    // One win more than there are levels: as many wins as levels lead from 0 back round to 0, and
    // the extra one gives 1.
    for (int win = 0; win <= Forest().Container().NumberOfLevels(); ++win) Forest().MoveToNextLevel();
    EXPECT_EQ(Forest().CurrentIndex(), 1);
}

TEST_F(Challenges, ATrackIsAnnouncedOnceAndBadgedUntilItIsPlayed) {
    Boot();
    EXPECT_FALSE(MasterManager::ChallengesContainer().ExistsUnviewedContainer());
    Boot({{"CurrentCampaignLevel", Forest().levelUnlockedAt}});
    EXPECT_EQ(MasterManager::ChallengesContainer().GetNewlyUnlockedChallenge(), &Forest());
    // The announcement is remembered across the restart, whereas the badge lasts until an attempt
    // is made.
    Restart();
    EXPECT_FALSE(MasterManager::ChallengesContainer().GetNewlyUnlockedChallenge());
    EXPECT_TRUE(MasterManager::ChallengesContainer().ExistsUnviewedContainer());
    Forest().UseEnergy();
    EXPECT_FALSE(MasterManager::ChallengesContainer().ExistsUnviewedContainer());
}
