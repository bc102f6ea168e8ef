/*
 * Checks how tuning values that arrive from outside are read: lists and single values with their
 * fallbacks, dates, and the groups of running tests. The fixture tests put "remote" and
 * "engagement" objects into the settings and boot the game through Start, then ask the managers
 * what the game now sees. The date table and the table of group names need no running game and
 * call the converters directly.
 */
#include "core/save/extended_player_prefs.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_date.h"
#include "services/remote/remote_settings_manager.h"
#include "support/services_test.h"

namespace {

using RemoteTuning = ServicesTest;
using Remote = RemoteSettingsManager;

TEST_F(RemoteTuning, RemoteValuesReplaceTheDefaults) {
    Start(Json::object(), {{"remote",
                            {{"CoinPackCosts", "120, abc,300"},
                             {"adsTimer", 12.5},
                             {"FPPCoins", "oops"},
                             {"ChestTagIsOn", "TRUE,no"},
                             {"SalePopupDateTimeEnd", "12/24/2030"}}}});
    // A list is split at its commas, and spaces around a part do not matter. A part that is no
    // number becomes 0 and keeps its place, so 300 stays at index 2.
    EXPECT_EQ(Remote::GetCompositeValues("CoinPackCosts"), (std::vector{120, 0, 300}));
    EXPECT_EQ(Remote::GetCompositeValues("CardPackCosts"), (std::vector{-1, -1}));
    EXPECT_EQ(Remote::GetCompositeValues("ChestTagIsOn"), (std::vector{1, 0}));
    EXPECT_EQ(Remote::GetFloat("adsTimer"), 12.5f);
    // A single value that is no number gives the caller's fallback, unlike "abc" in the list
    // above, which counts as 0.
    EXPECT_EQ(Remote::IntOr("FPPCoins", 77), 77);
    EXPECT_EQ(Remote::GetDateTime("SalePopupDateTimeEnd"), DateTime(2030, 12, 24));

    // The list has the indexes 0 to 2, so 3 is past its end and gives -1.
    EXPECT_EQ(Remote::GetCompositeInt("CoinPackCosts", 3), -1);
    EXPECT_EQ(Remote::GetCompositeInt("GemPackTagPercentage", 3), 0);
    EXPECT_EQ(Remote::GetInt("Unknown", 9), 9);
    // The fallback 9 is not silent. Start clears the log before it boots, so the count covers this
    // run alone.
    EXPECT_EQ(Logged("Could not find int value for Unknown"), 1);
}

TEST(RemoteDate, IsReadMonthFirstAndMovedToUniversalTime) {
    // An offset is taken off to reach universal time: 01:00 at +02:00 is 23:00 on the day before.
    // A text without one keeps its hour. 12:05 am is hour 0, and a day that does not exist, such
    // as February 30, is refused and not carried over into March.
    const struct {
        const char* text;
        std::optional<DateTime> date;
    } cases[] = {
        {"12/24/2030 6:30 PM", DateTime(2030, 12, 24, 18, 30)},
        {"1/2/2030 12:05:09 am", DateTime(2030, 1, 2, 0, 5, 9)},
        {"December 24, 2030 18:30", DateTime(2030, 12, 24, 18, 30)},
        {"Tue, 24 Dec 2030 18:30:00 GMT", DateTime(2030, 12, 24, 18, 30)},
        {"2030-12-24T01:00:00+02:00", DateTime(2030, 12, 23, 23)},
        {"24/12/2030", std::nullopt},
        {"2/30/2030", std::nullopt},
        {"1/1/2030 25:00", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRemoteDate(c.text), c.date) << c.text;
}

TEST(TestGroups, AVariantsFirstCharacterNamesTheGroup) {
    using enum ControlGroup;
    // Digits count from A as 0, so "9" is J. A variant that names no group falls back to A, and so
    // does a type that is not exactly "ABTEST", even with variant B.
    const struct {
        const char *type, *variant;
        ControlGroup group;
    } cases[] = {
        {"ABTEST", "control", C}, {"ABTEST", "Variant B", V}, {"ABTEST", "9", J},
        {"ABTEST", "?", A},       {"ABTEST", "", A},          {"abtest", "B", A},
    };
    for (const auto& c : cases) {
        const Settings::Engagement answer{.type = c.type, .variantName = c.variant};
        EXPECT_EQ(ABTestingHandler::ConvertTestDetails(answer)->controlGroup, c.group) << c.type << c.variant;
    }
}

TEST_F(RemoteTuning, EachValueFollowsTheGroupOfItsOwnTest) {
    Start(Json::object(), {{"engagement", {{"InterstitialDelivery", "B"}, {"PurchaserTest", "B"}}},
                           {"remote",
                            {{"B_ShowInterstitialPostEor", true},
                             {"B_InterstitialOn", false},
                             {"B_GemsForVIP", 1},
                             {"A_BossEnemyEnemyHealthMultiplier", 1.5}}}});
    // Only the first of these takes its B_ entry. The B_ entries sent for InterstitialOn and
    // GemsForVIP change nothing, while the A_ multiplier counts.
    EXPECT_TRUE(ABTestingManager::ShowInterstitialPostEor());
    EXPECT_TRUE(ABTestingManager::InterstitialOn());
    EXPECT_EQ(ABTestingManager::GemsForVIP(), 100);
    EXPECT_EQ(ABTestingManager::BossEnemyHealthMultiplier(), 1.5f);

    using enum ControlGroup;
    // A stored override is a capital letter or a number from 0 to 25, so "25" is Z. Others are
    // ignored, which leaves the B from the settings. It is looked up on each call, so no restart
    // is needed, and C and Z have no entry of their own, which makes the flag false.
    const std::pair<const char*, ControlGroup> overrides[] = {{"C", C}, {"25", Z}, {"c", B}, {"26", B}, {"-1", B}};
    for (const auto& [stored, group] : overrides) {
        ExtendedPlayerPrefs::SetString("ABDebug_InterstitialDelivery", stored);
        EXPECT_EQ(ABTestingManager::CurrentInterstitialControlGroup(), group) << stored;
        EXPECT_EQ(ABTestingManager::ShowInterstitialPostEor(), group == B) << stored;
    }
}

}  // namespace
