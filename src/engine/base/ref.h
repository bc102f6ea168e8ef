#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

// Something that a Ref can point at: every node and component, and any other class that derives from this.
// Main thread only.
class RefTarget {
public:
    RefTarget();
    RefTarget(const RefTarget&) : RefTarget() {}  // A copy is another target.
    RefTarget& operator=(const RefTarget&) { return *this; }
    virtual ~RefTarget();

private:
    template <class T>
    friend class Ref;

    // Each target has a slot whose generation moves on when the target dies. Slot 0 stands for "no target".
    static std::uint32_t* generations;
    std::uint32_t slot;
};

struct EmptyRefError : std::logic_error {
    EmptyRefError() : std::logic_error("An empty Ref was used") {}
    [[noreturn]] static void Throw();
};

// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws. Copying it is as cheap
// as copying a pointer, and T only has to be declared where a Ref<T> is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) {
        if (!object) return;
        target = object;
        slot = static_cast<const RefTarget*>(object)->slot;
        generation = RefTarget::generations[slot];
    }

    template <std::derived_from<RefTarget> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.Get()), slot(other.slot), generation(other.generation) {}

    T* Get() const { return RefTarget::generations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) EmptyRefError::Throw();
        return object;
    }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<RefTarget> T>
Ref(T&) -> Ref<T>;
