/*
 * Checks small core helpers: countdown texts, ordinals, the table of tunables, knock-back
 * distances, game time and repeatable random draws. The first two need no world and are plain
 * tests; the rest run in a test world whose clock and frames they control.
 */
#include "core/global.h"

#include "core/random_manager.h"
#include "core/time_manager.h"
#include "core/variables.h"
#include "core/weight_handler.h"
#include "engine/base/assets.h"
#include "engine/scene/random.h"
#include "support/world_test.h"

using Core = WorldTest;

TEST(Countdowns, RoundTheWholeTimeAndStopAtZero) {
    // Seconds are rounded before they are split up, so 59.6 reads as one minute and 86399.7 as a
    // whole day. A negative time gives zeros, even one far too large for a 32-bit integer.
    const struct {
        float seconds;
        std::string_view clock, large, twoValues, inHours;
    } cases[] = {
        {3725, "01:02:05", "01h 02m 05s", "01h 02m", "01h 02m 05s"},
        {59.6f, "00:01:00", "00h 01m 00s", "01m 00s", "00h 01m 00s"},
        {93784, "26:03:04", "1d 02h 03m", "1d 02h ", "26h 03m 04s"},
        {86399.7f, "24:00:00", "1d 00h 00m", "1d ", "24h 00m 00s"},
        {-6e10f, "00:00:00", "00h 00m 00s", "00m 00s", "00h 00m 00s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Global::TimeFormattedString(c.seconds), c.clock);
        EXPECT_EQ(Global::LargeTimeFormattedString(c.seconds), c.large);
        EXPECT_EQ(Global::LargeTimeFormattedString(c.seconds, true), c.twoValues);
        // The second argument caps the largest unit: 3 stops at hours, so 93784 seconds read 26h
        // instead of 1d 02h; below, 2 stops at minutes and 1 at seconds.
        EXPECT_EQ(Global::LargeTimeFormattedStringClamped(c.seconds, 3), c.inHours);
    }
    EXPECT_EQ(Global::LargeTimeFormattedStringClamped(93784), "1d 02h 03m 04s");
    EXPECT_EQ(Global::LargeTimeFormattedStringClamped(3725, 2), "62m 05s");
    EXPECT_EQ(Global::LargeTimeFormattedStringClamped(45, 1), " 45s");
}

TEST(Ordinals, TheTeensTakeTh) {
    std::string texts;
    for (const int n : {1, 2, 3, 4, 11, 12, 13, 21, 113}) texts += fmt::format("{}{} ", n, Global::GetCounterSuffix(n));
    EXPECT_EQ(texts, "1st 2nd 3rd 4th 11th 12th 13th 21st 113th ");
}

TEST_F(Core, TunablesAreListsOfNumbers) {
    // Tabs part the name, the numbers and a remark. Blank lines, carriage returns and a last line
    // without a line feed must all be put up with.
    Variables::ReadFromString("A\t-0.1, 2.9\tremark\r\n \n\nB\t-2.9\r");
    EXPECT_EQ(Variables::GetFloats("A"), (std::vector{-0.1f, 2.9f}));
    // Cut toward zero; rounding down would give -3.
    EXPECT_EQ(Variables::GetInt("B"), -2);
    // The list has two entries and counts from 0, so 2 is past its end. Names are case-sensitive,
    // which is why "a" is unknown below.
    EXPECT_THROW(Variables::GetFloat("A", 2), DataError);
    EXPECT_THROW(Variables::GetFloat("a"), DataError);
}

TEST_F(Core, KnockBackGoesByTheVictimsRowAndTheAttackersColumn) {
    WeightHandler table;
    table.weightInfos[0] = {.knockbackDistance = 2, .multiplierFromOtherWeights = {1, 1.5f, 2}};
    // The attacker comes first and the victim second: row 0 gives the distance 2, column 2 the
    // factor 2, together 4. Swapped, it would read another row.
    EXPECT_EQ(table.GetKnockbackDistance(UnitWeights::Heavy, UnitWeights::Light), 4);
}

TEST_F(Core, GameTimeIgnoresChangesToTheDevicesClock) {
    const DateTime start = TimeManager::Now();
    // The device's clock goes back three days, but only the ten seconds that really pass may
    // count.
    clock.Jump(TimeSpan::FromDays(-3));
    clock.Advance(10);
    EXPECT_EQ(TimeManager::Now(), start.AddSeconds(10));
}

TEST_F(Core, ARandomManagerMakesEveryLaunchDrawAlike) {
    const auto launch = [this](std::uint64_t seed) {
        NewWorld(seed);
        Root().AddChild("Random").Add<RandomManager>();
        Frame();
        std::vector<float> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(Random::Value());
        return draws;
    };
    // The worlds have different seeds, so equal draws show that the manager sets its own.
    EXPECT_EQ(launch(1), launch(2));
    EXPECT_EQ(RandomManager::IntRandomsCalled(), 1) << "one draw is logged at once";
    RunFor(52);
    EXPECT_EQ(RandomManager::IntRandomsCalled(), 1);
    RunFor(2);
    EXPECT_EQ(RandomManager::IntRandomsCalled(), 2) << "and one after 3 + 6 + 12 + 32 seconds";
}
