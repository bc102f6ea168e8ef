#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/named_enum.h"

class Journal;

// The analytics service that takes bare event names, and wants its readiness checked before each. Unlike every other
// service it answers on a thread of its own, and any thread may call it.
class ThirdAnalyticsService {
public:
    NAMED_MEMBER_ENUM(Status, Available, Unavailable);

    explicit ThirdAnalyticsService(std::shared_ptr<Journal> journal);
    // Answers the checks that are still waiting, and those that their answers start, then joins the thread.
    ~ThirdAnalyticsService();

    void CheckReadiness(std::function<void(Status)> answer);
    void LogEvent(std::string_view name);

private:
    void AnswerChecks();

    const std::shared_ptr<Journal> journal;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void(Status)>> checks;
    bool closing = false;
    std::thread worker;
};
