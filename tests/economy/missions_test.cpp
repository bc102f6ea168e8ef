/*
 * Checks how daily missions are drawn, progressed, claimed and replaced when their day ends. Tests
 * set the scene through saved values or remote settings passed to Start, then move the clock or
 * restart to see what survives.
 */
#include <set>

#include "economy/missions/mission_manager.h"
#include "economy/missions/missions_stats.h"
#include "support/services_test.h"

namespace {

class DailyMissions : public ServicesTest {
protected:
    static MissionManager& Manager() { return MasterManager::MissionManager(); }
};

// Counts are given per difficulty. "4,4,2" asks for 10 missions but finds only 9 kinds, so one
// must repeat, while "3,2,2" fits without repeats. An unreadable or negative count adds no
// missions.
TEST_F(DailyMissions, ADayRepeatsAKindOnlyWhenAllAreTaken) {
    const struct {
        const char* counts;
        std::size_t missions, kinds;
    } cases[] = {
        {"3,2,2", 7, 7},
        {"4,4,2", 10, 9},
        {"2,x", 2, 2},
        {"-1", 0, 0},
    };
    for (const auto& c : cases) {
        Start(Json::object(), {{"remote", {{"A_MissionCounts", c.counts}}}});
        std::set<Missions> kinds;
        for (const Mission& mission : Manager().GetCurrentMissions()) kinds.insert(mission.missionID);
        EXPECT_EQ(Manager().GetCurrentMissions().size(), c.missions) << c.counts;
        EXPECT_EQ(kinds.size(), c.kinds) << c.counts;
    }
}

TEST_F(DailyMissions, ProgressAndClaimsLastUntilTheDayIsOver) {
    // A saved mission reads kind, difficulty, progress and claimed, with "-" between missions.
    Start({{"DailyMissions", "KillAnimals:Medium:1:False-OpenChests:Easy:0:False"},
           {"DailyMissionsEndTime", "2030-01-01T18:00"}});
    // Victories are not among today's missions, so this must be ignored; the negative step below
    // must not push progress under 0.
    Manager().AddToMissionProgress(Missions::BattleVictories, 1);
    Manager().AddToMissionProgress(Missions::OpenChests, -5);
    Manager().AddToMissionProgress(Missions::KillAnimals, 1'000'000);
    EXPECT_EQ(Manager().FindMission(Missions::OpenChests)->progress, 0);
    EXPECT_TRUE(Manager().HasCompletedUnclaimedMissions());
    EXPECT_FALSE(Manager().CurrentTarget());

    Manager().ClaimMission(*Manager().FindMission(Missions::KillAnimals));
    // The second claim must pay nothing: after the restart the tickets equal a single Medium
    // reward, index 1.
    Manager().ClaimMission(*Manager().FindMission(Missions::KillAnimals));
    Restart();
    EXPECT_EQ(Manager().NumberOfTickets(), MissionsStats::Get(Missions::KillAnimals).ticketReward[1]);
    EXPECT_FALSE(Manager().HasCompletedUnclaimedMissions() || Manager().HasNewMissions());

    // Eight hours carry the clock past the saved end at 18:00. The first check replaces the
    // missions and clears the tickets, the second finds nothing to do.
    clock.Jump(TimeSpan::FromHours(8));
    EXPECT_TRUE(Manager().CheckForNewMissions());
    EXPECT_FALSE(Manager().CheckForNewMissions());
    EXPECT_EQ(Manager().NumberOfTickets(), 0);
    EXPECT_TRUE(Manager().HasNewMissions());
}

TEST_F(DailyMissions, ATestGroupsGemRewardsReplaceTheTables) {
    Start(Json::object(), {{"remote", {{"A_UseRemoteMissionGemRewards", true}, {"A_MissionGemRewards", "7,8"}}}});
    // Only two amounts were sent, so the third difficulty falls to 0 and does not keep its table
    // value.
    EXPECT_THAT(MissionsStats::Get(Missions::OpenChests).gemReward, testing::ElementsAre(7, 8, 0));
}

}  // namespace
