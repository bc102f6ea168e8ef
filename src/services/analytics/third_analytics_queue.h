#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "platform/analytics/third_analytics_service.h"

// The way to the third analytics service. Events sent before it is ready wait here, and go out one after another.
// This is the only part of the game that two threads share: the service answers on its own.
class ThirdAnalyticsQueue {
public:
    explicit ThirdAnalyticsQueue(std::shared_ptr<Journal> journal) : service(std::move(journal)) {}

    void StartFirstCheck();
    bool FirstCheckAnswered() const { return firstCheckAnswered; }
    // Lets events through from now on, starting with those that have waited.
    void Open();
    bool IsOpen() const { return thirdAnalyticsInitialised; }

    void Send(const std::string& eventString);
    void SendOldestPending();

private:
    std::atomic<bool> firstCheckAnswered = false;
    std::atomic<bool> thirdAnalyticsInitialised = false;
    std::atomic<bool> thirdAnalyticsCheckRunning = false;

    std::mutex pendingEventsLock;
    std::deque<std::string> pendingThirdAnalyticsEvents;

    ThirdAnalyticsService service;  // Last, so that its thread has ended before the rest goes.
};
