#pragma once

#include "engine/base/event.h"

// Results that arrive one after another. It stores none: a listener hears those pushed after it subscribed.
template <class ResultType>
class AsyncStream {
public:
    void Push(ResultType result) const { OnResult(std::move(result)); }
    void SetResultsCount(int count) { OnResultsCount(resultsCount = count); }
    void Complete() {
        Completed();
        isCompleted = true;
    }
    void Cancel() {
        cancelled = true;
        Completed.Clear();
        OnResult.Clear();
    }

    bool IsCompleted() const { return isCompleted; }
    bool Cancelled() const { return cancelled; }
    int ResultsCount() const { return resultsCount; }

    Event<ResultType> OnResult;
    Event<int> OnResultsCount;
    Event<> Completed;

private:
    bool isCompleted = false;
    bool cancelled = false;
    int resultsCount = 0;
};
