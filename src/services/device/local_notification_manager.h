#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

enum class LocIDs;

// Brings the player back. When the game goes to the background it schedules up to two reminders of what is about to
// happen in it, and when it returns it takes them all away again.
class LocalNotificationManager final : public Component {
public:
    enum class NotificationTypes { Generic, Chest, Boss, Animal, Idle, AnimalNow };

    static constexpr int levelToAsk = 6;

    // Until they have been asked, the player counts as willing.
    static void ShowLocalNotificationsPopup();
    static bool UserAcceptedLocalNotifications();
    static void SetUserAcceptedLocalNotifications(bool accepted);
    static void UserChoseToAcceptLocalNotifications() { RegisterForLocalNotifications(); }
    static void RegisterForLocalNotifications();
    static bool IsEligibleForLocalNotifications();
    static bool IsProbablyFirstTimeUser() { return UserAcceptedLocalNotifications(); }
    static bool CheckLocalNotificationsPermitted() { return true; }

    static void SetPushNotifications();
    static void ScheduleLocalNotification(DateTime sendTime, const std::string& body);
    static void QueueLocalNotification(DateTime deliveryTime, const std::string& title, const std::string& msg);
    static void ClearReceivedLocalNotifications();
    static void CancelScheduledLocalNotifications();
    static void LogAllNotifications() {}  // The journal has them already.

    static LocIDs GetLocID(NotificationTypes type);  // One of its texts, at random.
    // The midnight of the first such day of the week, counting from Sunday, on or after the date.
    static DateTime GetNextDayOfType(DateTime startDate, int dayType);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
};
