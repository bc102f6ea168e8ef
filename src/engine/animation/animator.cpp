/*
 * Steps state machines and then poses their nodes. For each layer, Advance tries the transitions
 * that need no end, moves the current state on, raises the events it passed and, if it has ended,
 * tries the end transitions. Listeners run in the middle of this and may change the state, replace
 * the definition or disable the animator, so the code checks again after calling them;
 * stateChanges is how RaiseEvents notices. A hidden node is noticed late, by comparing its
 * TimesHidden with the number last seen.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

// Steps the animators that are enabled.
class Animator::System {
public:
    System() {
        World::Current().Schedule(Phase::Animation, [this] { Step(); });
    }

    std::vector<Ref<Animator>> animators;

private:
    void Step() {
        World& world = World::Current();
        // Storing the result in listed lets OnEnable add a dropped animator again.
        std::erase_if(animators, [](const auto& a) { return !a || !(a->listed = a->IsActiveAndEnabled()); });
        // The count is fixed first, so an animator listed by a listener first advances in the next
        // step. Indexes survive the vector growing meanwhile, where iterators would not.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            world.Guard("an animation", [&] { animators[i]->Advance(); });
        }
        // Afterwards, so that an animator that another one's listener has just enabled is not seen unposed.
        for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->PoseNodes();
    }
};

Animator::Animator(std::shared_ptr<const AnimatorDefinition> definition) { SetDefinition(std::move(definition)); }

// Overrides begin with each clip standing for itself. Bindings are kept by target, so those of the
// old definition cannot serve the new one.
void Animator::SetDefinition(std::shared_ptr<const AnimatorDefinition> replacement) {
    definition = std::move(replacement);
    bindings.clear();
    clipOverrides.clear();
    for (int clip = 0; definition && clip < Count(definition->clips); ++clip) clipOverrides.push_back(clip);
    StartOver();
}

void Animator::OverrideClip(std::string_view original, std::string_view replacement) {
    if (!definition) return;
    const auto from = definition->FindClip(original);
    const auto to = definition->FindClip(replacement);
    // Overriding clip 1 with clip 3 sets clipOverrides[1] to 3. ClipOf looks up once, so overrides
    // do not chain, and giving the same name twice restores the clip. An unknown name changes
    // nothing.
    if (from && to) clipOverrides[*from] = *to;
}

void Animator::OnEnable() {
    StartOverIfHidden();
    poseIsStale = true;
    // An animator disabled and enabled again between two steps is still listed, and must not be
    // added twice.
    if (!std::exchange(listed, true)) World::Get<System>().animators.emplace_back(this);
}

// Parameters added by name vanish and the rest return to the definition's values. Each layer goes
// back to state 0 without raising stateLeft. With no definition there are no layers, so a valid
// layer index elsewhere also means that there is a definition.
void Animator::StartOver() {
    parameters = definition ? definition->parameters : decltype(parameters)();
    layers.assign(definition ? definition->layers.size() : 0, {});
    ++stateChanges;
    poseIsStale = true;
}

// Done on demand, because a disabled animator is not told when its node is hidden.
void Animator::StartOverIfHidden() {
    if (std::exchange(timesHidden, GetNode().TimesHidden()) != GetNode().TimesHidden()) StartOver();
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasIndex(layers, layer) &&
           std::ranges::count(definition->layers[layer].states, state, &AnimatorDefinition::State::name) > 0;
}

void Animator::Play(std::string_view state, int layer, float played) {
    if (!HasState(state, layer)) {
        Log::Warning("The animator of '{}' has no state '{}'", GetNode().Path(), state);
        return;
    }
    // This has to precede Enter. Otherwise the next check would find the old hiding and discard
    // the state just entered.
    StartOverIfHidden();
    const auto& states = definition->layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorDefinition::State::name);
    Enter(layer, {static_cast<int>(found - states.begin()), played}, 0.0f);
}

std::string_view Animator::CurrentState(int layer) {
    StartOverIfHidden();
    if (!HasIndex(layers, layer)) return {};
    return definition->layers[layer].states[layers[layer].current.state].name;
}

float Animator::Played(int layer) {
    StartOverIfHidden();
    return HasIndex(layers, layer) ? layers[layer].current.played : 0.0f;
}

bool Animator::InTransition(int layer) {
    StartOverIfHidden();
    return HasIndex(layers, layer) && layers[layer].blendLeft > 0.0f;
}

// The reference holds only until another name is added, which may move the list. New names go at
// the end, so the indexes in the definition's conditions stay right.
float& Animator::ParameterNamed(std::string_view name) {
    StartOverIfHidden();
    for (auto& parameter : parameters) {
        if (parameter.name == name) return parameter.value;
    }
    parameters.push_back({std::string(name)});
    return parameters.back().value;
}

void Animator::OnEvent(std::string name, const RefTarget* owner, Action listener) {
    eventRaised.Subscribe(owner, [name = std::move(name), listener = std::move(listener)](const AnimationEvent& event) {
        if (event.name == name) listener();
    });
}

const Clip& Animator::ClipOf(int layer, int state) const {
    return definition->clips[clipOverrides[definition->layers[layer].states[state].clip]];
}

// How many lengths of a state's clip pass in so many seconds.
float Animator::Progress(int layer, int state, float seconds) const {
    // Half a second of a two-second clip at a speed parameter of 3 gives 0.75. A negative
    // parameter counts as 0, and a clip without length is over at once.
    const auto speedParameter = definition->layers[layer].states[state].speedParameter;
    const float scaled = speedParameter ? seconds * std::max(parameters[*speedParameter].value, 0.0f) : seconds;
    const float length = ClipOf(layer, state).seconds;
    return length > 0.0f ? scaled / length : 1.0f;
}

void Animator::Advance() {
    const float seconds = (usesRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    // While time or speed is zero, transitions are not followed either, so triggers stay set.
    if (seconds <= 0.0f) return;
    for (int layer = 0; layer < Count(layers) && IsActiveAndEnabled(); ++layer) {
        FollowTransition(layer, false);
        // A stateLeft listener may have removed the layer or disabled the animator during the
        // first call.
        if (HasIndex(layers, layer) && IsActiveAndEnabled() && AdvanceLayer(layer, seconds))
            FollowTransition(layer, true);
    }
}

// True when the state has reached its end, and nothing has interrupted it.
bool Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& state = layers[layer];
    const Clip& clip = ClipOf(layer, state.current.state);
    const float from = state.current.played;
    const float to = from + Progress(layer, state.current.state, seconds);
    // Worked out before the blend time is reduced, so the step that finishes a blend is still
    // posed. A clip that does not loop stops asking for poses once it began a step at 1 or more.
    poseIsStale |= state.blendLeft > 0.0f || (!clip.tracks.empty() && (clip.loops || from < 1.0f));

    // Stored before the events are raised, so that listeners read the new position.
    state.current.played = to;
    if (state.blendLeft > 0.0f) {
        state.blendLeft -= seconds;
        state.fading.played += Progress(layer, state.fading.state, seconds);
    }
    // A state lasts at least a frame.
    return RaiseEvents(layer, from, to) && to >= 1.0f && layers[layer].enteredFrame != Time::Frame();
}

// False when a listener has changed the state or stopped the animator.
bool Animator::RaiseEvents(int layer, float from, float to) {
    const Clip& clip = ClipOf(layer, layers[layer].current.state);
    // Events fire after from and up to to, so one that lies on a step's edge fires once. Only the
    // first step of a state includes its starting point.
    const bool includeStart = std::exchange(layers[layer].justEntered, false);
    if (clip.events.empty()) return true;

    // A listener may replace the definition while this loop is still reading its clip.
    const auto keepAlive = definition;
    const int changesBefore = stateChanges;
    const int lastLap = clip.loops ? FloorToInt(to) : 0;
    // For a looping clip with an event at 0.25, a step from 0.9 to 2.3 covers laps 0 to 2 and
    // fires at 1.25 and 2.25.
    for (int lap = clip.loops ? FloorToInt(from) : 0; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip.events) {
            const float at = static_cast<float>(lap) + event.time;
            if (at > to || at < from || (at == from && !includeStart)) continue;
            eventRaised(event);
            StartOverIfHidden();
            if (stateChanges != changesBefore) return false;
            if (!IsActiveAndEnabled()) {
                layers[layer].current.played = at;  // The later events wait until it is enabled again.
                return false;
            }
        }
    }
    return true;
}

void Animator::FollowTransition(int layer, bool atEnd) {
    const auto& machine = definition->layers[layer];
    const int current = layers[layer].current.state;
    // The first match in written order wins.
    for (const auto& transition : machine.transitions) {
        if (transition.atEnd != atEnd) continue;
        // A transition without a source applies in any state except a locked one.
        if (transition.from ? *transition.from != current : machine.states[current].locked) continue;
        if (!std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); })) continue;

        bool triggered = false;
        for (const auto& condition : transition.conditions) {
            if (condition.test != AnimatorDefinition::Condition::Test::Trigger) continue;
            // Triggers are used up only once every condition holds; a failed match leaves them
            // set.
            parameters[condition.parameter].value = 0.0f;
            triggered = true;
        }
        // A lasting condition must not restart its own state in every frame.
        if (!transition.from && transition.to == current && !triggered) continue;
        // Returning at once matters: the listener called by Enter may have replaced the definition
        // that this loop reads.
        return Enter(layer, {transition.to}, transition.blendSeconds);
    }
}

bool Animator::Holds(const AnimatorDefinition::Condition& condition) const {
    using Test = AnimatorDefinition::Condition::Test;
    const float value = parameters[condition.parameter].value;
    switch (condition.test) {
        case Test::IsFalse: return value == 0.0f;
        case Test::Above: return value > condition.value;
        case Test::Below: return value < condition.value;
        case Test::Equals: return value == condition.value;
        // Serves both IsTrue and Trigger.
        default: return value != 0.0f;
    }
}

void Animator::Enter(int layer, Playback playback, float blendSeconds) {
    const Playback left = layers[layer].current;
    // The state left goes on playing as the fading one. If a blend was under way, its older state
    // is dropped. justEntered takes its default of true.
    layers[layer] = {playback, left, blendSeconds, blendSeconds, Time::Frame()};
    ++stateChanges;
    poseIsStale = true;

    // The name passed to the listeners belongs to the definition, which one of them may replace.
    const auto keepAlive = definition;
    stateLeft(keepAlive->layers[layer].states[left.state].name, layer);
}
