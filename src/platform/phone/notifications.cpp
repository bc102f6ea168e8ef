/*
 * Turns each scheduled or cancelled reminder into a journal record, with no queue or timer of its
 * own.
 */
#include "platform/phone/notifications.h"

#include "platform/journal.h"

void Notifications::Schedule(const Notification& notification) {
    // Scales a channel from 0..1 to 0..255: 0.2 becomes 51, which the format below writes as 33.
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    const Color& color = notification.smallIconColor;
    // The delay loses its fraction: 90.7 seconds are recorded as 90.
    Journal::Record(
        "notifications", "schedule",
        {{"id", notification.id},
         {"delaySeconds", TruncToInt(notification.delay.TotalSeconds())},
         {"title", notification.title},
         {"message", notification.message},
         {"ticker", notification.ticker},
         {"sound", notification.sound},
         {"vibrate", notification.vibrate},
         {"light", notification.light},
         {"smallIcon", notification.smallIcon},
         {"smallIconColor", fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b))},
         {"largeIcon", notification.largeIcon}});
}

void Notifications::CancelAll() { Journal::Record("notifications", "cancelAll"); }
