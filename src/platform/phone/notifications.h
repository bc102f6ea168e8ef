#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/date_time.h"

// Reminders that the phone shows while the game is away. On the desktop they are only written to the journal.
namespace Notifications {

struct Notification {
    int id = 0;
    TimeSpan delay;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
};

void Schedule(const Notification& notification);
void CancelAll();  // Also those that are showing.

}  // namespace Notifications
