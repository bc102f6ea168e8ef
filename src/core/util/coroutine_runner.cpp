/*
 * Runs routines on a hidden node that is kept across scenes, and records the keyed ones in a
 * Registry held by the World. Starting under a key first stops the routine that holds it, then
 * wraps the new one in RunThenRelease, which frees the key at the end. Each registration has a
 * serial, so a routine can only release its own.
 */
#include "core/util/coroutine_runner.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/world.h"

namespace Tolvane::CoroutineRunner {
namespace {

struct Registration {
    int serial = 0;  // Tells a routine from the one that has taken its key.
    RoutineHandle handle;
};

struct Registry {
    Ref<Component> runner;
    std::map<std::string, Registration> routines;
    // Not reset along with the routines, so a serial from an old runner cannot match a
    // registration made on a new one.
    int lastSerial = 0;
    bool applicationHasQuit = false;
};

class RunningMan final : public Component {
    // From here on Ready creates no new runner, so the node is not built again while the game
    // shuts down.
    void OnAppQuit() override { World::Get<Registry>().applicationHasQuit = true; }
};

// A new runner starts with no registrations: their routines went with the old one.
Registry& Ready() {
    auto& registry = World::Get<Registry>();
    if (!registry.runner && !registry.applicationHasQuit) {
        registry.routines.clear();
        Node& node = World::Current().Root().AddChild("CoroutineRunner");
        node.KeepAcrossScenes();
        registry.runner = node.Add<RunningMan>();
    }
    return registry;
}

Registration* Find(const std::string& key, int serial) {
    auto& routines = Ready().routines;
    const auto found = routines.find(key);
    return found != routines.end() && found->second.serial == serial ? &found->second : nullptr;
}

Routine RunThenRelease(std::string key, int serial, Routine routine) {
    co_await routine;
    // If serial 3 held this key and serial 4 has since taken it, Find returns null for 3 and the
    // newer entry stays.
    if (Find(key, serial)) Ready().routines.erase(key);
}

}  // namespace

RoutineHandle StartCoroutine(Routine routine) {
    const Ref<Component> runner = Ready().runner;
    return runner ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle StartRegisteredCoroutine(const std::string& key, Routine routine, bool throwOnDuplicate) {
    if (throwOnDuplicate && HasRegisteredCoroutine(key)) {
        throw std::runtime_error(
            fmt::format("Coroutine Runner attempted to start another coroutine for the registering object '{}'", key));
    }
    StopRegisteredCoroutine(key);

    // Registered before it starts, so that a routine which ends in its first step frees its key too.
    const int serial = ++Ready().lastSerial;
    Ready().routines[key].serial = serial;
    const RoutineHandle handle = StartCoroutine(RunThenRelease(key, serial, std::move(routine)));
    // Looked up again because the routine may have ended in its first step and erased its entry; a
    // pointer kept from before the start would then dangle.
    if (Registration* registration = Find(key, serial)) registration->handle = handle;
    return handle;
}

bool StopRegisteredCoroutine(const std::string& key) {
    // Taken out of the map before it is stopped, so the key is already free when Stop runs.
    const auto entry = Ready().routines.extract(key);
    if (entry) entry.mapped().handle.Stop();
    return !entry.empty();
}

bool HasRegisteredCoroutine(const std::string& key) { return Ready().routines.contains(key); }

}  // namespace Tolvane::CoroutineRunner
