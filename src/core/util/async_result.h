#pragma once

#include <exception>
#include <future>
#include <memory>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

// The result of work that finishes later. Its producer completes it; others listen, or co_await it in a routine. This
// is a handle: copies are the same result.
template <class ResultType>
class AsyncResult {
public:
    using Callback = std::function<void(ResultType)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    static AsyncResult AlreadyCompleted(ResultType result) { return AsyncResult().Complete(std::move(result)); }

    bool IsCompleted() const { return state->isCompleted; }  // Also after an error.
    bool Cancelled() const { return state->cancelled; }
    ResultType Result() const { return state->result; }
    std::exception_ptr Exception() const { return state->exception; }

    AsyncResult Complete(ResultType result) const {
        const AsyncResult self = *this;  // A listener may drop the handle that this was called on.
        self.state->result = result;
        self.state->completed(std::move(result));
        self.state->isCompleted = true;
        return self;
    }

    // Only the error listeners hear of this, but whoever waits goes on.
    void Error(std::exception_ptr exception, ResultType result = {}) const {
        const AsyncResult self = *this;
        self.state->result = std::move(result);
        self.state->exception = exception;
        self.state->error(exception);
        self.state->isCompleted = true;
    }

    // Drops the completion listeners. Whoever waits goes on waiting.
    void Cancel() const {
        state->cancelled = true;
        state->completed.Clear();
    }

    // The listener hears of every completion; if the result is already there, of that one at once and no other.
    ListenerId SubscribeToCompleted(Callback listener) const {
        if (listener && !IsCompleted()) return state->completed.Subscribe(std::move(listener));
        if (listener) listener(Result());
        return ListenerId::None;
    }
    void UnsubscribeFromCompleted(ListenerId id) const { state->completed.Unsubscribe(id); }

    // These two call back once.
    AsyncResult OnComplete(Callback callback) const {
        SubscribeToCompleted(Once(std::move(callback)));
        return *this;
    }
    AsyncResult OnError(ErrorCallback callback) const {
        if (IsCompleted() && Exception()) {
            if (callback) callback(Exception());
        } else {
            state->error.Subscribe(Once(std::move(callback)));
        }
        return *this;
    }

    // Ready at the first completion, and never after an error or a cancellation.
    std::future<ResultType> Task() const {
        const auto promise = state->promises.emplace_back(std::make_shared<std::promise<ResultType>>());
        OnComplete([promise](ResultType result) { promise->set_value(std::move(result)); });
        return promise->get_future();
    }

    bool KeepWaiting() const { return !IsCompleted(); }
    Wait operator co_await() const {
        return {Wait::Kind::Condition, 0.0f, [state = state] { return state->isCompleted; }};
    }

private:
    struct State {
        Event<ResultType> completed;
        Event<std::exception_ptr> error;
        ResultType result{};
        std::exception_ptr exception;
        bool isCompleted = false;
        bool cancelled = false;
        std::vector<std::shared_ptr<std::promise<ResultType>>> promises;  // A dropped promise would ready its task.
    };

    template <class Argument>
    static std::function<void(Argument)> Once(std::function<void(Argument)> callback) {
        return [callback = std::move(callback)](Argument argument) mutable {
            if (callback) std::exchange(callback, nullptr)(std::move(argument));
        };
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
