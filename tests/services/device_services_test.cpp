/*
 * Checks the features that lean on the phone: reminders, haptics, sharing a picture, the store
 * page, the leaderboard and the badges that call for attention. Each test starts the game with a
 * save and a described device, triggers the feature and reads which calls were recorded as events.
 * Time matters in several of them, so chest end times in the saves are set against the test clock,
 * which is then run or jumped forward.
 */
#include "army/inventory_manager.h"
#include "economy/store/store_info.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/app_info.h"
#include "platform/settings.h"
#include "services/adverts/ad_manager.h"
#include "services/device/haptics.h"
#include "services/device/leaderboard_achievement_manager.h"
#include "services/device/local_notification_manager.h"
#include "services/device/notifier.h"
#include "services/device/share_screen_button.h"
#include "services/device/share_screen_set.h"
#include "support/loopback_server.h"
#include "support/services_test.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace {

using DeviceServices = ServicesTest;

TEST_F(DeviceServices, GoingToTheBackgroundSchedulesTheNearestChestAndOneMore) {
    // The epic chest is done at 11:00, an hour after the clock's start, and the basic one at
    // 12:00, so the first reminder is due in about 3600 seconds. The tolerance of 10 covers the
    // time that starting takes.
    Start({{"BasicChests", 1},
           {"BasicChestEndTime", "2030-01-01T12:00"},
           {"EpicChests", 1},
           {"EpicChestEndTime", "2030-01-01T11:00"}});
    world->SetPaused(true);

    const auto reminders = SentEvents("schedule");
    ASSERT_EQ(reminders.size(), 2U);
    EXPECT_NEAR(reminders[0]["delaySeconds"].get<int>(), 3600, 10);
    EXPECT_EQ(reminders[1]["delaySeconds"], 24 * 3600);
    EXPECT_THAT(reminders[1]["message"].get<std::string>(), testing::Not(testing::HasSubstr("[")));

    // Reminders may have been cancelled before this point, so only a rise in the number shows that
    // coming back does it.
    const std::size_t cancellations = SentEvents("cancelAll").size();
    world->SetPaused(false);
    EXPECT_GT(SentEvents("cancelAll").size(), cancellations);
}

TEST_F(DeviceServices, AnsweringNoStopsTheReminders) {
    Start();
    LocalNotificationManager::ShowLocalNotificationsPopup();
    // The popup needs a moment to become the active one before its buttons can be used.
    RunFor(1);
    // Index 1 is the button that declines. The restart after it shows that the answer is saved and
    // not just held in memory.
    PopupManager::CurrentActivePopup()->popupButtonInfo.at(1).button->onClick();
    Restart();
    world->SetPaused(true);
    EXPECT_THAT(SentEvents("schedule"), testing::IsEmpty());
    EXPECT_EQ(SentEvents("sawLocalNotificationPanel").at(0)["acceptedLocalNotifs"], false);
}

TEST_F(DeviceServices, HapticsNeedTheSwitchAndARecentSystem) {
    // The level is read from the text after "API-" and must be at least 25. "OS 30" has no such
    // mark, so its number does not count.
    const struct {
        const char* system;
        int enabled;
        bool plays;
    } cases[] = {
        {"OS / API-25 (x)", 1, true},
        {"OS / API-24 (x)", 1, false},
        {"OS 30", 1, false},
        {"OS / API-30", 0, false},
    };
    for (const auto& c : cases) {
        Start({{"HapticsEnabled", c.enabled}}, {{"device", {{"systemDescription", c.system}}}});
        Haptics::Play(HapticTypes::Success);
        EXPECT_EQ(!SentEvents("Success").empty(), c.plays) << c.system;
    }
}

TEST_F(DeviceServices, APictureIsSharedOnlyIfItWasWritten) {
    Start();
    Node& node = Root().AddChild("Share");
    node.Add<ShareScreenSet>().cam = node.Add<Camera>();
    auto& button = node.Add<ShareScreenButton>();

    // A folder with something in it now has the picture's name, so the file cannot be written and
    // no success may be reported.
    std::filesystem::create_directories(home / "screenshot.png" / "in the way");
    button.ShareScreenshot();
    EXPECT_THAT(SentEvents("ShareButton_Pressed_Success"), testing::IsEmpty());

    std::filesystem::remove_all(home / "screenshot.png");
    button.ShareScreenshot();
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "screenshot.png"));
    EXPECT_EQ(SentEvents("ShareButton_Pressed_Success").size(), 1U);
    EXPECT_TRUE(FindControl("ShareSheet/Close"));
    const Ref<Node> shown = Root().FindDescendant("Shown");
    ASSERT_TRUE(shown);
    // The sheet must show the picture that was written, so its texture is compared in size with
    // the file.
    EXPECT_EQ(shown->Get<Image>()->sprite.texture->Size(), Picture::LoadPng(home / "screenshot.png").size);
}

TEST_F(DeviceServices, AnAndroidPhoneOpensItsStorePageByTheGamesOwnIdAtOnce) {
    // Only a prefix is configured: the address is completed with the game's own identifier, and no
    // lookup takes place that could fail.
    Start(Json::object(), {{"servers", {{"storeLinkPrefix", "https://store.example/app?id="}}}});
    AdManager::OpenStorePage();
    EXPECT_EQ(SentEvents("open").at(0)["url"], "https://store.example/app?id=" + std::string(AppInfo::identifier));
    EXPECT_EQ(Logged("Failed to pull the Apple ID"), 0);
}

TEST_F(DeviceServices, AnIPhoneLooksUpItsStoreIdWithAPauseBetweenTries) {
    const LoopbackServer store(
        [](auto&, auto& response) { response.set_content(R"({"results":[{"trackId":42}]})", "text/json"); });
    Start(Json::object(), {{"device", {{"platform", "IPhone"}}}});
    RunFor(5);
    // With no lookup server named, five seconds see just one failed try. Without the pause the log
    // would fill with them.
    EXPECT_EQ(Logged("Failed to pull the Apple ID"), 1);

    // The address is set while the game runs, and the next try must pick it up without a restart.
    Settings::Current().servers.storeLookup = store.Address();
    ASSERT_TRUE(RunUntil([this] { return Logged("APPid = 42") > 0; }));
    AdManager::OpenStorePage();
    EXPECT_EQ(SentEvents("open").at(0)["url"], "market://details?id=42");
}

// The game signs in silently at the start. If that fails, the score is dropped with a log line,
// and asking for the leaderboard tries again interactively, which makes two sign-ins with the last
// one interactive. If it succeeds, one silent sign-in is all there is.
TEST_F(DeviceServices, OnlyASignedInPlayerReachesTheLeaderboard) {
    for (const bool signInFails : {true, false}) {
        SCOPED_TRACE(signInFails);
        Start(Json::object(), {{"simulate", {{"signInFails", signInFails}}}});
        const LeaderboardAchievementManager& leaderboard = *LeaderboardAchievementManager::Instance();
        leaderboard.ReportLeaderboardScore(7);
        leaderboard.ShowLeaderboards();
        Frames(2);

        EXPECT_EQ(SentEvents("reportScore").size(), signInFails ? 0U : 1U);
        EXPECT_EQ(SentEvents("show").size(), signInFails ? 0U : 1U);
        const auto signIns = SentEvents("signIn");
        ASSERT_EQ(signIns.size(), signInFails ? 2U : 1U);
        EXPECT_EQ(signIns.back()["interactive"], signInFails);
        EXPECT_EQ(Logged("Can't send score, local user not authenticated"), signInFails ? 1 : 0);
    }
}

TEST_F(DeviceServices, ABadgeShowsWhileAnyOfItsConditionsHolds) {
    Start({{"BasicChests", 1}, {"BasicChestEndTime", "2030-01-01T11:00:00"}});
    Node& node = Root().AddChild("Badge");
    auto& badge = node.Add<Notifier>();
    badge.notifierObj = node.AddChild("Dot");
    badge.conditions = {NotifierConditions::ChestComplete, NotifierConditions::FreeCoinsReady};
    badge.chest = ChestTypes::BasicChest;

    // The chest still has an hour to go, so it is the free coins that light the badge. Watching
    // the store's adverts until none is left takes that condition away too.
    Notifier::UpdateNotifiers();
    EXPECT_TRUE(badge.notifierObj->IsActive());
    StoreInfo& store = MasterManager::StoreInfo();
    while (store.HasAdToWatch()) store.WatchStoreAd();
    Notifier::UpdateNotifiers();
    EXPECT_FALSE(badge.notifierObj->IsActive());

    clock.Jump(TimeSpan::FromHours(1));
    // The hour completes the chest, but a badge on an inactive node is passed over, so its dot
    // changes only at the update after the node is active again.
    node.SetActive(false);
    Notifier::UpdateNotifiers();
    EXPECT_FALSE(badge.notifierObj->IsActive());
    node.SetActive(true);
    Notifier::UpdateNotifiers();
    EXPECT_TRUE(badge.notifierObj->IsActive());
}

}  // namespace
