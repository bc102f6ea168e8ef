#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

using Action = std::function<void()>;

// Names one subscription, to end it with.
enum class ListenerId { None };

// A list of listeners, called in the order they subscribed. A call works on a snapshot, so a listener may subscribe,
// unsubscribe, raise the event again or destroy it; changes count from the next call.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Subscribe(Listener listener) { return Add({nullptr, false, std::move(listener)}); }
    // The subscription ends with its owner, so the listener may safely capture it.
    ListenerId Subscribe(const RefTarget* owner, Listener listener) { return Add({owner, true, std::move(listener)}); }

    void Unsubscribe(ListenerId id) {
        KeepOnly([id](const Entry& entry) { return entry.id != id; });
    }
    void Unsubscribe(const RefTarget* owner) {
        KeepOnly([owner](const Entry& entry) { return entry.owner != owner; });
    }
    void Clear() { entries.reset(); }

    bool HasListeners() const {
        for (std::size_t i = 0; entries && i < entries->size(); ++i) {
            if ((*entries)[i].IsAlive()) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const auto snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.IsAlive()) (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        Entry(Ref<const RefTarget> owner, bool owned, Listener listener)
            : owner(owner), owned(owned), listener(std::make_shared<Listener>(std::move(listener))) {}

        bool IsAlive() const { return *listener && (!owned || owner); }

        Ref<const RefTarget> owner;
        bool owned;
        std::shared_ptr<Listener> listener;  // Shared between snapshots, so that it keeps its state.
        ListenerId id = ListenerId::None;
    };

    ListenerId Add(Entry entry) {
        KeepOnly([](const Entry&) { return true; });
        entry.id = static_cast<ListenerId>(++lastId);
        entries->push_back(std::move(entry));
        return entries->back().id;
    }

    // Makes a new list, leaving the old one to any call that is under way.
    template <class Predicate>
    void KeepOnly(Predicate keep) {
        auto kept = std::make_shared<std::vector<Entry>>();
        for (std::size_t i = 0; entries && i < entries->size(); ++i) {
            if (const Entry& entry = (*entries)[i]; entry.IsAlive() && keep(entry)) kept->push_back(entry);
        }
        entries = std::move(kept);
    }

    std::shared_ptr<std::vector<Entry>> entries;
    int lastId = 0;
};
