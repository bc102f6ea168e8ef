#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/routine.h"

// Further things that a routine can co_await. Each must outlive the wait.

// Waits until somebody says that it is over.
class CustomYieldable {
public:
    void Complete() { complete = true; }

    bool KeepWaiting() const { return !complete; }
    Wait operator co_await() const {
        return Until([this] { return !KeepWaiting(); });
    }

private:
    bool complete = false;
};

// Waits for as long as any of its parts does. A part is anything with a KeepWaiting, given by a pointer that may be
// null.
class CompositeYieldInstruction {
public:
    template <class... Parts>
    explicit CompositeYieldInstruction(const Parts*... waits) {
        (parts.push_back([waits] { return waits && waits->KeepWaiting(); }), ...);
    }

    bool KeepWaiting() const {
        return std::ranges::any_of(parts, [](const auto& keepsWaiting) { return keepsWaiting(); });
    }
    Wait operator co_await() const {
        return Until([this] { return !KeepWaiting(); });
    }

private:
    std::vector<std::function<bool()>> parts;
};

namespace ExtensionMethods {

// Waits for an operation with an IsDone, such as a web request.
template <class Operation>
Wait GetAwaiter(Operation& operation) {
    return Until([&operation] { return operation.IsDone(); });
}

}  // namespace ExtensionMethods
