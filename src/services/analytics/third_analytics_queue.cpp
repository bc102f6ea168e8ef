/*
 * Holds events back until the queue is opened, then passes each through a readiness check before
 * logging it. A finished send pulls the next waiting event, so with A, B and C waiting, Open sends
 * A, whose callback sends B, and so on.
 */
#include "services/analytics/third_analytics_queue.h"

#include "engine/base/log.h"

using Status = ThirdAnalyticsService::Status;

void ThirdAnalyticsQueue::StartFirstCheck() {
    service.CheckReadiness([this](Status status) {
        if (status == Status::Available) {
            Log::Info("[AnaltyticsManager] Creating default Firebase Instance");
        } else {
            Log::Warning("Could not resolve all Firebase dependencies: {}", status);
        }
        // Set whatever the status, or the routine that waits for it would never end.
        firstCheckAnswered = true;
    });
}

void ThirdAnalyticsQueue::Open() {
    thirdAnalyticsInitialised = true;
    SendOldestPending();
}

void ThirdAnalyticsQueue::Send(const std::string& eventString) {
    if (!thirdAnalyticsInitialised && !thirdAnalyticsCheckRunning) {
        Log::Info("[AnalyticsManager] Queing up event {} Firebase while still initialing", eventString);
        const std::scoped_lock guard(pendingEventsLock);
        pendingThirdAnalyticsEvents.push_back(eventString);
        return;
    }

    Log::Info("[AnalyticsManager] Sending Firebase Events {}", eventString);
    thirdAnalyticsCheckRunning = true;
    // The event text is captured by copy, because the callback can run after the caller's string
    // is gone.
    service.CheckReadiness([this, eventString](Status) {
        service.LogEvent(eventString);
        thirdAnalyticsCheckRunning = false;
        SendOldestPending();
    });
}

void ThirdAnalyticsQueue::SendOldestPending() {
    std::string oldest;
    {
        // The lock ends with this block: Send may take it again, and one thread must not lock a
        // std::mutex twice.
        const std::scoped_lock guard(pendingEventsLock);
        if (pendingThirdAnalyticsEvents.empty()) return;
        oldest = std::move(pendingThirdAnalyticsEvents.front());
        pendingThirdAnalyticsEvents.pop_front();
    }
    Log::Info("[AnalyticsManager] Sending delayed message {}", oldest);
    Send(oldest);
}
