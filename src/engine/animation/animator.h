#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator_definition.h"
#include "engine/scene/component.h"

// Plays a definition's states on a figure, a widget or a tree of nodes. It carries game logic: states change and events
// fire whether or not anything is drawn.
// While disabled it stands still and keeps what it is told. When its node is hidden it starts over.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorDefinition> definition);

    const std::shared_ptr<const AnimatorDefinition>& Definition() const { return definition; }
    void SetDefinition(std::shared_ptr<const AnimatorDefinition> replacement);
    // States that play one clip of the definition play another instead.
    void OverrideClip(std::string_view original, std::string_view replacement);

    float speed = 1.0f;
    bool usesRealTime = false;

    // Enters the state at once, `played` of the way through it. An unknown state is logged.
    void Play(std::string_view state, int layer = 0, float played = 0.0f);
    bool HasState(std::string_view state, int layer = 0) const;
    std::string_view CurrentState(int layer = 0);  // During a blend, the state being entered. Empty without the layer.
    float Played(int layer = 0);                   // In lengths of the state's clip; goes on past 1.
    bool InTransition(int layer = 0);

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1.0f); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0.0f); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { ParameterNamed(name) = value; }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0.0f; }
    float GetFloat(std::string_view name) { return ParameterNamed(name); }

    // Listeners may do anything to the animator or its node.
    Event<const AnimationEvent&> eventRaised;
    Event<std::string_view, int> stateLeft;  // The state's name and its layer. The next state is current already.
    // Listens for the events of one name.
    void OnEvent(std::string name, const RefTarget* owner, Action listener);

    // The pose of each of the definition's targets now.
    void Sample(std::vector<Pose>& poses) const;

private:
    class System;

    struct Playback {
        int state = 0;
        float played = 0.0f;
    };

    struct LayerState {
        Playback current;
        Playback fading;
        float blendLeft = 0.0f;
        float blendSeconds = 0.0f;
        int enteredFrame = -1;
        bool justEntered = true;  // An event at the very point of entry has not fired yet.
    };

    // A node that the clips pose.
    struct Binding {
        Ref<Node> node;
        Ref<Component> posable;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void OnEnable() override;

    void StartOver();
    void StartOverIfHidden();
    float& ParameterNamed(std::string_view name);
    const Clip& ClipOf(int layer, int state) const;
    float Progress(int layer, int state, float seconds) const;

    void Advance();
    bool AdvanceLayer(int layer, float seconds);
    bool RaiseEvents(int layer, float from, float to);
    void FollowTransition(int layer, bool atEnd);
    bool Holds(const AnimatorDefinition::Condition& condition) const;
    void Enter(int layer, Playback playback, float blendSeconds);

    void PoseNodes();
    void Bind();

    std::shared_ptr<const AnimatorDefinition> definition;
    std::vector<AnimatorDefinition::Parameter> parameters;
    std::vector<LayerState> layers;
    std::vector<int> clipOverrides;  // By clip.
    std::vector<Binding> bindings;   // By target.
    int stateChanges = 0;            // Tells a step that a listener has taken over.
    int timesHidden = 0;
    bool poseIsStale = true;
    bool listed = false;
};
