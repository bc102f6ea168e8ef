#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random_generator.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

class RoutineScheduler;

// The points of a frame at which the engine's systems work, in their order. The comments say what else runs between.
enum class Phase {
    Input,
    // Posted calls; first-frame hooks.
    BeforePhysics,
    // Physics hooks.
    Contacts,
    AfterPhysics,
    // The three above repeat for each physics step that is due.
    Pointer,
    // Frame hooks; routines.
    Navigation,
    Animation,
    // Late hooks.
    Layout,
    Effects,
    // Drawing, if this frame is drawn; end-of-frame routines; destruction; a change of scene.
    Cleanup,
    // Around any drawing. Logic must not depend on these.
    BeforeDraw,
    AfterDraw,
};

struct FrameTime {
    double now = 0.0;
    double real = 0.0;
    double physicsBacklog = 0.0;  // Game time that no physics step has covered yet.
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    int frame = 0;
    bool inPhysicsStep = false;
};

// One run of the game: its nodes, its time and its services. There is one world at a time.
class World {
public:
    // The clock must outlive the world.
    World(const Clock& clock, std::uint64_t seed);
    World(const World&) = delete;
    // Runs no hook: call Shutdown first for an orderly end.
    ~World();

    static World& Current() { return current ? *current : ThrowNoWorld(); }

    // The world's one T, made on first use and destroyed after the nodes. Services, and state that would otherwise be
    // static, live here, so that nothing leaks from one run into the next.
    template <class T>
    static T& Get() {
        return service<T> ? *service<T> : Provide(std::make_unique<T>());
    }
    // Installs a service that needs arguments, or a stand-in for one.
    template <class T>
    static T& Provide(std::unique_ptr<T> made) {
        Current().serviceDeleters.push_back([object = made.get()] {
            delete object;
            service<T> = nullptr;
        });
        return *(service<T> = made.release());
    }
    // The service, if anything has asked for it.
    template <class T>
    static T* Find() {
        return service<T>;
    }

    // Top-level nodes are this node's children.
    Node& Root() { return *root; }
    Ref<Node> FindTagged(std::string_view tag) const;  // The first active one.

    FrameTime& Time() { return time; }
    const Clock& DeviceClock() const { return clock; }
    RandomGenerator& Generator() { return *generator; }
    void SetGenerator(std::unique_ptr<RandomGenerator> replacement) { generator = std::move(replacement); }

    // The loop

    // Runs one frame of the time that has passed on the clock, and draws it if given something to draw with.
    void Step(const Action& draw = nullptr);
    // Draws between frames, for a picture.
    void Draw(const Action& draw);
    // Calls the system at this point of every frame, for as long as the world lives.
    void Schedule(Phase phase, Action system);
    // Calls back early in the next frame. Any thread may post.
    void Post(Action callback);
    // What has not started yet starts a frame later: a scene built beneath a picture that covers it, which goes on
    // moving, starts in the frame after next, so that its building and its start each hold that picture for a frame
    // rather than for two together.
    void DeferStarts() { startsDeferred = true; }

    // Runs the function; what it throws is logged and counted, and the answer is false.
    template <class Function>
    bool Guard(std::string_view where, Function&& function) {
        try {
            function();
            return true;
        } catch (...) {
            ReportException(where);
            return false;
        }
    }
    int ExceptionsCaught() const { return exceptionsCaught; }

    int targetFrameRate = 60;

    // The application

    void SetFocused(bool on);
    void SetPaused(bool on);
    bool IsPaused() const { return paused; }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // The orderly end: raises `quitting`, runs the quit hooks, then disables and destroys every node.
    void Shutdown();
    Event<> quitting;

    // The game cannot start. No more frames run and no quit hook does, so nothing is saved; the player is told why.
    void Fail(std::string reason);
    const std::optional<std::string>& Failure() const { return failure; }

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    friend class Scenes;

    struct Mailbox;
    struct HookList {
        Component::Hook hook;
        Component::HookFunction function;
        std::vector<Ref<Component>> components;
    };

    [[noreturn]] static World& ThrowNoWorld();

    void AdvanceTime();
    void RunPhase(Phase phase);
    void RunPosted();
    void RunPhysicsSteps();
    void RunFirstFrameHooks();
    void RunHooks(HookList& list);
    void CreateComponents();
    void Enlist(Component& component);
    void DestroyDoomed();
    void DestroyScene(bool alsoKeptNodes);
    void Broadcast(const std::function<void(Component&)>& notify);
    void ReportException(std::string_view where);

    static inline World* current = nullptr;
    template <class T>
    static inline T* service = nullptr;

    const Clock& clock;
    double lastClockReading;
    FrameTime time;
    std::unique_ptr<RandomGenerator> generator;

    std::unique_ptr<Node> root;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<Mailbox> mailbox;
    std::vector<Action> serviceDeleters;
    std::array<Event<>, static_cast<int>(Phase::AfterDraw) + 1> systems;

    int openBuildScopes = 0;
    std::vector<Ref<Component>> uncreated;
    std::vector<Ref<Component>> unstarted;
    bool startsDeferred = false;  // For the next frame.
    HookList physicsHooks{Component::physicsHook, &Component::OnPhysicsStep};
    HookList frameHooks{Component::frameHook, &Component::OnFrame};
    HookList lateHooks{Component::lateHook, &Component::OnLateFrame};
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Node>> doomedNodes;

    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int exceptionsCaught = 0;
    std::optional<std::string> failure;
};
