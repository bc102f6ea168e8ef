#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

// Clips and the state machine that plays them, shared by all animators that use it. It is written as text, in a file or
// in code (see docs/animation.md):
//
//     clip On 0.25
//       .scale     0:0.6 1:1~back
//       Title.y    0:80 0.6:0~out
//       event 0.5 Chime
//     clip OnIdle 2 loop
//       Title.rz   wave 3
//     state OnIdle
//     state On
//     On -> OnIdle end
//     any -> On on Open
struct AnimatorDefinition {
    struct Condition {
        enum class Test { Trigger, IsTrue, IsFalse, Above, Below, Equals };

        int parameter = 0;
        Test test = Test::Trigger;
        float value = 0.0f;
    };

    struct Transition {
        std::optional<int> from;  // None: from any state that is not locked.
        int to = 0;
        bool atEnd = false;
        float blendSeconds = 0.0f;
        std::vector<Condition> conditions;
    };

    struct State {
        std::string name;
        int clip = 0;
        std::optional<int> speedParameter;
        bool locked = false;
    };

    struct Layer {
        std::vector<State> states;  // The layer starts in the first.
        std::vector<Transition> transitions;
    };

    struct Parameter {
        std::string name;
        float value = 0.0f;
    };

    // Both throw a DataError that names the file and the line. A file is read once.
    static std::shared_ptr<const AnimatorDefinition> Load(std::string_view assetPath);
    static std::shared_ptr<const AnimatorDefinition> Parse(std::string_view text, std::string_view name = "animation");

    std::optional<int> FindClip(std::string_view name) const;

    // The targets are parts of a model, which are posed only when drawn. Otherwise they are nodes below the animator,
    // by path or by name, and "" is its own.
    bool posesFigure = false;
    std::vector<std::string> targets;
    std::vector<Clip> clips;
    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
};
