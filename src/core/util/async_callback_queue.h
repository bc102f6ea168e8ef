#pragma once

#include <deque>
#include <optional>

#include "core/util/async_result.h"
#include "engine/scene/world.h"

// Runs steps that finish later one after another, at most one starting in a frame, and folds their results. Destroying
// the queue drops the steps that have not started.
template <class T>
class AsyncCallbackQueue final : public RefTarget {
public:
    using Step = std::function<AsyncResult<T>()>;
    using Evaluator = std::function<T(T accumulated, T next)>;

    void Enqueue(Step step) {
        callbacks.push_back(std::move(step));
        if (!queueEvaluating) StartNextStep();
    }

    // The answer completes, with the folded result, when the queue runs dry; a frame from now if it is idle.
    AsyncResult<T> OnComplete(Evaluator evaluator) {
        const AsyncResult<T> result = resultCallback.emplace();
        if (queueEvaluating) {
            resultEvaluator = std::move(evaluator);
        } else {
            World::Current().Post([result, value = lastResult] { result.Complete(value); });
        }
        return result;
    }

    // A step that is under way runs on.
    void Clear() {
        callbacks.clear();
        if (resultCallback) resultCallback->Cancel();
    }

private:
    void StartNextStep() {
        queueEvaluating = true;
        const Step step = std::move(callbacks.front());
        callbacks.pop_front();
        step().OnComplete([queue = Ref(this)](T value) {
            if (queue) queue->Fold(std::move(value));
        });
    }

    void Fold(T value) {
        const bool first = std::exchange(firstItem, false);
        lastResult = resultEvaluator && !first ? resultEvaluator(lastResult, std::move(value)) : std::move(value);
        World::Current().Post([queue = Ref(this)] {
            if (queue) queue->GoOn();
        });
    }

    void GoOn() {
        if (!callbacks.empty()) return StartNextStep();
        queueEvaluating = false;
        if (resultCallback) resultCallback->Complete(lastResult);
    }

    std::deque<Step> callbacks;
    bool queueEvaluating = false;
    std::optional<AsyncResult<T>> resultCallback;
    bool firstItem = true;
    Evaluator resultEvaluator;
    T lastResult{};
};
