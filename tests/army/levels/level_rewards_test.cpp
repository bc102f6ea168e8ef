/*
 * Checks how remote switches and multipliers change what a level pays, for campaign levels, bosses
 * and challenges. Start supplies the remote values before a level is asked for its rewards.
 */
#include "army/levels/level.h"
#include "support/services_test.h"

namespace {

using LevelRewards = ServicesTest;

TEST_F(LevelRewards, TheTestGroupTakesGemsByKindOfLevelAndScalesChallengeCoinsDownToWholeCoins) {
    Start(Json::object(), {{"remote",
                            {{"A_RemoveLevelGems", false},
                             {"A_RemoveBossGems", true},
                             {"A_RemoveChallengeGems", false},
                             {"A_ChallengeLevelCoinsMultiplier", 1.25},
                             {"A_BattleCoinRewardMultiplier", 1.5}}}});
    // The odd 101 makes the rounding show: 101 * 1.25 = 126.25 is paid as 126. The battle
    // multiplier of 1.5 leaves these authored amounts alone.
    const CurrencyAmounts authored{101, 5, 0};
    const struct {
        const char* why;
        Level level;
        CurrencyAmounts paid;
    } cases[] = {
        {"campaign", {.currencyRewards = authored}, {101, 5, 0}},
        {"campaign boss", {.hasBoss = true, .currencyRewards = authored}, {101, 0, 0}},
        {"challenge boss",
         {.challengeLevel = ChallengeLevel::DesertDisaster, .hasBoss = true, .currencyRewards = authored},
         {126, 5, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.level.CurrencyRewards(), c.paid) << c.why;
    // 33 * 1.5 = 49.5, cut down to 49.
    EXPECT_EQ(Level{.baseCoinReward = 33}.ActualBaseCoinReward(), 49);
}

TEST_F(LevelRewards, AChallengeCanLoseItsGemsWhateverTheOtherSwitchesSay) {
    Start(Json::object(), {{"remote", {{"A_RemoveChallengeGems", true}, {"A_RemoveBossGems", false}}}});
    const Level challenge{
        .challengeLevel = ChallengeLevel::ForestFrenzy, .hasBoss = true, .currencyRewards = {100, 5, 0}};
    // For a challenge its own switch decides, even when the level has a boss; the boss switch
    // governs the campaign boss below.
    EXPECT_EQ(challenge.CurrencyRewards()[ToInt(Currency::Gems)], 0);
    EXPECT_EQ((Level{.hasBoss = true, .currencyRewards = {100, 5, 0}}.CurrencyRewards()[ToInt(Currency::Gems)]), 5);
}

}  // namespace
