/*
 * Drives the running world frame by frame, from reading the clock to destroying what was doomed.
 * Step takes the time that has passed, runs posted calls and first-frame hooks, then physics
 * steps, frame hooks, late hooks and drawing, with the scheduled systems' phases between them.
 * Hooks and callbacks may bring in more work, so the queues of new and doomed things are swapped
 * out before they are walked. Systems, posted calls and broadcasts go through Guard, which logs a
 * throw and lets the frame go on. Once Fail has set `failure`, Step, Broadcast and Shutdown return
 * at once.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/routine_scheduler.h"

namespace {

// After a stall the game falls behind the clock instead of racing to catch up.
constexpr double longestFrame = 0.25;

}  // namespace

struct World::Mailbox {
    std::mutex mutex;
    std::vector<Action> callbacks;
};

World::World(const Clock& clock, std::uint64_t seed)
    : clock(clock),
      lastClockReading(clock.MonotonicSeconds()),
      generator(std::make_unique<RandomGenerator>(seed)),
      root(new Node("", nullptr)),
      routines(std::make_unique<RoutineScheduler>()),
      mailbox(std::make_unique<Mailbox>()) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
}

World::~World() {
    // Routines go before the nodes and nodes before the services, so `current` and the services
    // still answer while nodes are destroyed.
    routines.reset();
    root.reset();
    while (!serviceDeleters.empty()) {
        // Newest first. Each deleter leaves the list before it runs, so a service made during the
        // teardown is deleted in its turn too.
        const Action deleter = std::move(serviceDeleters.back());
        serviceDeleters.pop_back();
        deleter();
    }
    current = nullptr;
}

World& World::ThrowNoWorld() { throw std::logic_error("No world is running"); }

Ref<Node> World::FindTagged(std::string_view tag) const {
    std::vector<Ref<Node>> pending{root.get()};
    while (!pending.empty()) {
        const Ref<Node> node = pending.back();
        pending.pop_back();
        if (!node->IsActive()) continue;
        if (node->tag == tag) return node;
        // Pushed in reverse, so that the first child is popped first; an inactive node never gets
        // here, which hides all below it.
        pending.insert(pending.end(), node->Children().rbegin(), node->Children().rend());
    }
    return nullptr;
}

void World::Step(const Action& draw) {
    if (failure) return;
    AdvanceTime();
    RunPhase(Phase::Input);
    RunPosted();
    RunFirstFrameHooks();
    if (failure) return;

    RunPhysicsSteps();
    RunPhase(Phase::Pointer);
    RunHooks(frameHooks);
    routines->Run(RoutinePoint::Frame);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    RunHooks(lateHooks);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Effects);
    if (draw) Draw(draw);

    routines->Run(RoutinePoint::EndOfFrame);
    DestroyDoomed();
    RunPhase(Phase::Cleanup);
    startsDeferred = false;
}

void World::Draw(const Action& draw) {
    RunPhase(Phase::BeforeDraw);
    Guard("drawing", draw);
    RunPhase(Phase::AfterDraw);
}

void World::Schedule(Phase phase, Action system) {
    systems.at(static_cast<int>(phase)).Subscribe([this, system = std::move(system)] { Guard("the engine", system); });
}

void World::Post(Action callback) {
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->callbacks.push_back(std::move(callback));
}

void World::AdvanceTime() {
    const double reading = clock.MonotonicSeconds();
    const double elapsed = reading - std::exchange(lastClockReading, reading);
    // After a stall of 1 s at scale 1, `real` gains 1 but `now` and the backlog gain 0.25: twelve
    // physics steps, with about 0.01 left over.
    const double bounded = std::min(elapsed, longestFrame);
    ++time.frame;
    time.real += elapsed;
    time.now += bounded * time.scale;
    time.physicsBacklog += bounded * time.scale;
    time.realDelta = static_cast<float>(bounded);
    time.delta = time.realDelta * time.scale;
}

void World::RunPhase(Phase phase) { systems.at(static_cast<int>(phase))(); }

void World::RunPosted() {
    std::vector<Action> callbacks;
    {
        const std::scoped_lock lock(mailbox->mutex);
        // Taken under the lock but run outside it: a callback may post again without a deadlock,
        // and that call waits for the next frame.
        callbacks.swap(mailbox->callbacks);
    }
    for (const Action& callback : callbacks) Guard("a callback", callback);
}

void World::RunPhysicsSteps() {
    time.inPhysicsStep = true;
    // The scale is read again before each step, as a hook may stop time; what is left of the
    // backlog then waits.
    while (time.physicsBacklog >= Time::physicsStep && time.scale > 0.0f) {
        time.physicsBacklog -= Time::physicsStep;
        RunPhase(Phase::BeforePhysics);
        RunHooks(physicsHooks);
        RunPhase(Phase::Contacts);
        routines->Run(RoutinePoint::PhysicsStep);
        RunPhase(Phase::AfterPhysics);
    }
    time.inPhysicsStep = false;
}

void World::RunFirstFrameHooks() {
    if (startsDeferred) return;
    // A first-frame hook may bring in more components, which start in this same call.
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, std::greater(), [](const auto& c) { return c->FirstFramePriority(); });
        for (const auto& component : batch) {
            // One that was switched off meanwhile comes back to the list when it is switched on.
            if (failure || !component->running || std::exchange(component->started, true)) continue;
            component->Call(&Component::OnFirstFrame);
        }
    }
}

void World::RunHooks(HookList& list) {
    RunFirstFrameHooks();
    // The count is fixed beforehand, so components that a hook adds wait for the next run; an
    // index, unlike an iterator, survives the list's growth.
    for (std::size_t i = 0, count = list.components.size(); i < count && !failure; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->running && component->started) component->Call(list.function);
    }
    std::erase_if(list.components, [&list](const Ref<Component>& component) {
        // With the bit left set, Enlist would take the component for listed and not add it again
        // when it is switched on.
        if (component && !component->running) component->listedHooks &= ~list.hook;
        return !component || !component->running;
    });
}

void World::CreateComponents() {
    const auto batch = std::exchange(uncreated, {});
    for (const auto& component : batch) component->Create();
    // A second pass, so that each Refresh finds the whole batch created.
    for (const auto& component : batch) component->Refresh();
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    for (HookList* list : {&physicsHooks, &frameHooks, &lateHooks}) {
        // Wanted but not yet listed: with frame and late wanted and frame listed, only lateHooks
        // gains the component.
        if (component.hooks & ~component.listedHooks & list->hook) list->components.emplace_back(component);
    }
    component.listedHooks = component.hooks;
}

void World::DestroyDoomed() {
    // Destroying one thing may doom another, hence the loop until both lists stay empty.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) component->node->Remove(*component);
        }
        for (const auto& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
    routines->Sweep();
}

void World::DestroyScene(bool alsoKeptNodes) {
    auto leaving = root->Children();
    std::erase_if(leaving, [&](const auto& node) { return node->keptAcrossScenes && !alsoKeptNodes; });

    // Everything is disabled before anything is destroyed, so that a disabled hook still finds the whole scene.
    for (const auto& node : leaving) node->SetActive(false);
    for (const auto& node : leaving) {
        for (const auto& component : node->FindAllBelow<Component>(Search::IncludeHidden)) component->Dispose();
        node->Destroy();
    }
    DestroyDoomed();
}

void World::SetFocused(bool on) {
    if (std::exchange(focused, on) != on) Broadcast([on](Component& component) { component.OnAppFocus(on); });
}

void World::SetPaused(bool on) {
    if (std::exchange(paused, on) != on) Broadcast([on](Component& component) { component.OnAppPause(on); });
}

void World::Shutdown() {
    if (failure) return;
    Guard("quitting", quitting);
    Broadcast([](Component& component) { component.OnAppQuit(); });
    DestroyScene(true);
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    if (failure) return;
    for (const auto& component : root->FindAllBelow<Component>()) {
        // Checked at each turn, as an earlier component's hook may have switched this one off.
        if (component->running) Guard(component->node->name, [&] { notify(*component); });
    }
}

void World::Fail(std::string reason) {
    Log::Error("The game cannot start: {}", reason);
    if (!failure) failure = std::move(reason);
}

void World::ReportException(std::string_view where) {
    ++exceptionsCaught;
    try {
        // Rethrows the exception being handled, so this may be called only from within a catch
        // block.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Log::Error("Exception in {}", where);
    }
}
