/*
 * Schedules reminders when the game goes to the background and cancels them when it returns.
 * Pausing leads to SetPushNotifications, which checks the player's consent, collects the reminders
 * that apply in order of priority and queues the first two with texts picked at random. The popup
 * writes the consent that this path reads. The list is built from the game's state at that moment,
 * so it is made anew on each pause.
 */
#include "services/device/local_notification_manager.h"

#include <limits>

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/random.h"
#include "platform/analytics/event_analytics.h"
#include "platform/phone/notifications.h"
#include "services/analytics/analytics_manager.h"
#include "ui/localisation/loc_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using Type = LocalNotificationManager::NotificationTypes;

constexpr int totalNumberOfNotifsAllowed = 2;
constexpr int levelsLookedAhead = 10;
const TimeSpan delayForNewsAhead = TimeSpan::FromHours(12);
// Used for a reminder in second place, and for the generic one in any place.
const TimeSpan delayForTheRest = TimeSpan::FromHours(24);

struct Reminder {
    Type type;
    // Counts only if the reminder heads the list; in second place it gives way to delayForTheRest.
    TimeSpan delayWhenFirst;
    std::vector<std::string> substitutions;
};

// Until the first chest that is still counting down is ready; 0 when none is.
int SecondsUntilAChestIsReady() {
    const int basic = MasterManager::RewardsManager().GetTimeRemaining(ChestTypes::BasicChest);
    const int epic = MasterManager::RewardsManager().GetTimeRemaining(ChestTypes::EpicChest);
    // With 120 and 300 seconds left the answer is 120; with 0 and 300 the smaller is no countdown,
    // so max picks 300.
    return basic > 0 && epic > 0 ? std::min(basic, epic) : std::max(basic, epic);
}

// The most tempting first.
std::vector<Reminder> RemindersThatApply() {
    // The order of the checks below is the priority, since only the first two entries are used; a
    // new kind belongs where its rank is.
    std::vector<Reminder> reminders;
    if (const int seconds = SecondsUntilAChestIsReady(); seconds > 0) {
        reminders.push_back({Type::Chest, TimeSpan::FromSeconds(seconds)});
    }
    if (const auto boss = MasterManager::LevelManager().BossFightInRange(levelsLookedAhead); boss.found) {
        reminders.push_back(
            {Type::Boss, delayForNewsAhead, {LocManager::Instance()->Get(boss.bossName), std::to_string(boss.offset)}});
    }
    if (const auto unlock = MasterManager::LevelManager().AnimalUnlockInRange(levelsLookedAhead); unlock.found) {
        // An offset of 0 means the unlock is at hand, and AnimalNow has a text of its own for
        // that.
        reminders.push_back(
            {unlock.offset == 0 ? Type::AnimalNow : Type::Animal, delayForNewsAhead, {std::to_string(unlock.offset)}});
    }
    // A chest that is already full has no moment to wait for, so it gives no reminder.
    if (const RewardsManager& rewards = MasterManager::RewardsManager(); !rewards.IdleChestAtCapacity()) {
        reminders.push_back({Type::Idle, TimeSpan::FromSeconds(rewards.GetIdleTimeRemaining())});
    }
    // Added without a condition, so the list is never empty.
    reminders.push_back({Type::Generic, delayForTheRest});
    return reminders;
}

std::vector<LocIDs> TextsOf(Type type) {
    using Id = LocIDs;
    switch (type) {
        case Type::Chest:
            return {Id::Local_Notifications_Chests_0, Id::Local_Notifications_Chests_1,
                    Id::Local_Notifications_Chests_2};
        case Type::Boss:
            return {Id::Local_Notifications_Boss_0, Id::Local_Notifications_Boss_1, Id::Local_Notifications_Boss_2};
        case Type::Animal:
            return {Id::Local_Notifications_Animal_0, Id::Local_Notifications_Animal_1,
                    Id::Local_Notifications_Animal_2};
        case Type::AnimalNow: return {Id::Local_Notifications_Animal_3};
        case Type::Idle:
            return {Id::Local_Notifications_Idle_0, Id::Local_Notifications_Idle_1, Id::Local_Notifications_Idle_2};
        // Leaves the switch for the generic texts below, which also serve any value not listed, so
        // GetLocID always has a text to pick.
        case Type::Generic: break;
    }
    return {Id::Local_Notifications_Generic_0, Id::Local_Notifications_Generic_1, Id::Local_Notifications_Generic_2};
}

void AnswerPrompt(bool accepted) {
    // The answer is stored and reported either way; only a yes registers for push notifications.
    LocalNotificationManager::SetUserAcceptedLocalNotifications(accepted);
    if (accepted) EventAnalytics::RegisterForPushNotifications();
    AnalyticsManager::SendAnalyticsEvent("sawLocalNotificationPanel", {{"acceptedLocalNotifs", accepted}});
}

}  // namespace

void LocalNotificationManager::OnCreate() {
    ClearReceivedLocalNotifications();
    CancelScheduledLocalNotifications();
}

void LocalNotificationManager::OnAppPause(bool paused) {
    // The game can be paused before the managers are ready, and SetPushNotifications reads several
    // of them.
    if (!MasterManager::Instance() || !MasterManager::Initialized()) return;
    Log::Info("Local notifications on application pause: {}", BoolText(paused));
    if (paused) {
        SetPushNotifications();
    } else {
        ClearReceivedLocalNotifications();
        CancelScheduledLocalNotifications();
    }
}

void LocalNotificationManager::ShowLocalNotificationsPopup() {
    if (!IsEligibleForLocalNotifications()) return;
    // Texts and callbacks pair up by position: Sure answers true, Confirm_No false.
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::LocalNotifications,
                                      .titleLocID = LocIDs::Push_Notifications,
                                      .bodyLocID = LocIDs::Push_Notifications_Description,
                                      .buttonTexts = {LocIDs::Sure, LocIDs::Confirm_No},
                                      .buttonCallbacks = {[] { AnswerPrompt(true); }, [] { AnswerPrompt(false); }}});
}

bool LocalNotificationManager::UserAcceptedLocalNotifications() {
    // The default of 1 means that a player who has given no answer yet counts as having accepted.
    return MasterManager::SaveManager().GetInt(SavedInts::PrefsAcceptedLocalNotifications, 1) > 0;
}

void LocalNotificationManager::SetUserAcceptedLocalNotifications(bool accepted) {
    MasterManager::SaveManager().SetInt(SavedInts::PrefsAcceptedLocalNotifications, accepted ? 1 : 0);
}

void LocalNotificationManager::RegisterForLocalNotifications() {
    Log::Info("Registering for local notifications");
    SetUserAcceptedLocalNotifications(true);
}

bool LocalNotificationManager::IsEligibleForLocalNotifications() {
    Log::Info(
        "LocalNotificationManager >> IsEligibleForLocalNotifications > IsProbablyFirstTimeUser() == {}, "
        "CheckLocalNotificationsPermitted() == {}",
        BoolText(IsProbablyFirstTimeUser()), BoolText(CheckLocalNotificationsPermitted()));
    // The permission alone decides; the first-time check is only logged.
    return CheckLocalNotificationsPermitted();
}

void LocalNotificationManager::SetPushNotifications() {
    Log::Info("Has user accepted local notifications? {}", BoolText(UserAcceptedLocalNotifications()));
    if (!UserAcceptedLocalNotifications()) return;

    const std::vector<Reminder> reminders = RemindersThatApply();
    // Say a chest is ready in 30 minutes and a boss is 4 levels ahead: the chest reminder is set
    // for 30 minutes, the boss one for 24 hours instead of its own 12, and the rest are left out.
    for (int i = 0; i < std::min(Count(reminders), totalNumberOfNotifsAllowed); ++i) {
        const Reminder& reminder = reminders[i];
        ScheduleLocalNotification(Time::LocalNow() + (i == 0 ? reminder.delayWhenFirst : delayForTheRest),
                                  LocManager::Instance()->Get(GetLocID(reminder.type), reminder.substitutions));
    }
}

void LocalNotificationManager::ScheduleLocalNotification(DateTime sendTime, const std::string& body) {
    QueueLocalNotification(sendTime, LocManager::Instance()->Get(LocIDs::Push_Notifications_Title), body);
}

void LocalNotificationManager::QueueLocalNotification(DateTime deliveryTime, const std::string& title,
                                                      const std::string& msg) {
    // This stores the player's consent as given, so a caller must check it before queueing, as
    // SetPushNotifications does.
    RegisterForLocalNotifications();
    Log::Info("LocalNotificationManager >> scheduling local notification for {} with content : {}",
              deliveryTime.ToText(), msg);
    // The service takes a delay, so the current time is taken off the delivery time again. The
    // random id makes it unlikely that two reminders share one.
    Notifications::Schedule({.id = Random::Range(0, std::numeric_limits<int>::max()),
                             .delay = deliveryTime - Time::LocalNow(),
                             .title = title,
                             .message = msg,
                             .ticker = "Ticker",
                             .sound = true,
                             .vibrate = true,
                             .light = true,
                             .smallIcon = "bell",
                             .smallIconColor = {1.0f, 0.84f, 0.0f},
                             .largeIcon = "app_icon"});
}

void LocalNotificationManager::ClearReceivedLocalNotifications() {
    Log::Info("LocalNotificationManager >> Clearing local notifications.");
    Notifications::CancelAll();
}

void LocalNotificationManager::CancelScheduledLocalNotifications() {
    Log::Info("LocalNotificationManager >> Cancelling scheduled notifications.");
    Notifications::CancelAll();
}

LocIDs LocalNotificationManager::GetLocID(NotificationTypes type) {
    const std::vector<LocIDs> texts = TextsOf(type);
    return texts.at(Random::Range(0, Count(texts)));
}

// Finds the first date on or after startDate that falls on dayType, counted from 0 for Sunday to 6
// for Saturday, and drops the time of day. From a Wednesday, 3, to a Monday, 1, it is (1 + 7 - 3)
// % 7 = 5 days; a startDate already on that day gives its own date.
DateTime LocalNotificationManager::GetNextDayOfType(DateTime startDate, int dayType) {
    // The calendar's first day was a Monday.
    const int dayOfWeek = ((startDate - DateTime::Earliest()).Days() + 1) % 7;
    // The 7 added keeps the remainder from going negative when dayType is smaller than dayOfWeek.
    return startDate.Date().AddDays((dayType + 7 - dayOfWeek) % 7);
}
