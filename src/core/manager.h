#pragma once

#include <typeinfo>

#include "engine/scene/world.h"

// A service that the loading scene starts, and waits for, before the game scene may take over.
class Manager : public Component {
public:
    // Registers the instance first, and calls SetInitialised once ready, now or frames later. A manager that is asked
    // for early is started there and then, and again by the loader: the second call must be harmless.
    virtual void Initialise() = 0;
    virtual void Save() {}

    bool HasInitialised() const { return hasInitialised; }

protected:
    void SetInitialised() { hasInitialised = true; }
    static void LogEarlyAccess(const std::type_info& type, bool exists);

private:
    bool hasInitialised = false;
};

// Gives the manager T, which derives from this, its one instance.
template <class T>
class ManagerBase : public Manager {
public:
    // Starts the manager if nothing has yet. Empty, with an error in the log, when no scene holds one.
    static Ref<T> Instance() {
        Ref<T>& instance = World::Get<Registration>().instance;
        if (instance) return instance;
        instance = World::Current().Root().FindBelow<T>();
        LogEarlyAccess(typeid(T), static_cast<bool>(instance));
        if (instance) static_cast<Manager&>(*instance).Initialise();
        return instance;
    }
    static bool HasInstance() { return static_cast<bool>(World::Get<Registration>().instance); }
    static bool Initialised() {
        const Ref<T> instance = Instance();
        return instance && instance->HasInitialised();
    }

protected:
    void SetInstance() { World::Get<Registration>().instance = static_cast<T*>(this); }
    void DontDestroy() {
        const bool registered = World::Get<Registration>().instance.Get() == this;
        if (registered && !GetNode().Parent()) GetNode().KeepAcrossScenes();
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};
