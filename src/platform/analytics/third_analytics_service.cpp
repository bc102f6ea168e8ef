/*
 * Answers readiness checks one at a time, in order of arrival, on a worker thread. CheckReadiness
 * queues a callback and wakes AnswerChecks; LogEvent passes the queue by and writes straight to
 * the journal.
 */
#include "platform/analytics/third_analytics_service.h"

#include "platform/journal.h"

// The thread starts at once, so worker must stay the last member: the lock, queue and flag it uses
// are then already built.
ThirdAnalyticsService::ThirdAnalyticsService(std::shared_ptr<Journal> journal)
    : journal(std::move(journal)), worker([this] { AnswerChecks(); }) {}

ThirdAnalyticsService::~ThirdAnalyticsService() {
    {
        const std::scoped_lock guard(lock);
        closing = true;
    }
    wake.notify_one();
    worker.join();
}

void ThirdAnalyticsService::CheckReadiness(std::function<void(Status)> answer) {
    {
        const std::scoped_lock guard(lock);
        checks.push_back(std::move(answer));
    }
    wake.notify_one();
}

void ThirdAnalyticsService::LogEvent(std::string_view name) { journal->Write("third", name); }

void ThirdAnalyticsService::AnswerChecks() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return closing || !checks.empty(); });
        // Closing ends the wait but not the work: the loop returns only when the queue is empty.
        if (checks.empty()) return;
        const auto answer = std::move(checks.front());
        checks.pop_front();

        // An answer may call CheckReadiness, which takes this same lock and would deadlock if it
        // were still held.
        guard.unlock();
        answer(Status::Available);
        guard.lock();
    }
}
