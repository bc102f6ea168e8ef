#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/base/named_enum.h"

// How a value travels towards a key.
NAMED_ENUM(Ease, smooth, linear, in, out, back, bounce, step);

float ApplyEase(Ease ease, float t);

// One number of one target's pose over the length of a clip, which runs from 0 to 1.
struct Track {
    enum class Channel { X, Y, Z, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Red, Green, Blue, Alpha, Show };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        Ease ease = Ease::smooth;
    };

    // A sine that is added to the keys.
    struct Wave {
        float amplitude = 0.0f;
        float phase = 0.0f;  // In cycles.
        float cycles = 1.0f;
    };

    float Evaluate(float time) const;

    int target = 0;  // An index into the definition's targets.
    Channel channel = Channel::X;
    std::vector<Key> keys;
    Wave wave;
};

// A moment of a clip that the game listens for, such as the blow of an attack.
struct AnimationEvent {
    float time = 0.0f;  // From 0 to 1.
    std::string name;
    int number = 0;
    float amount = 0.0f;
};

struct Clip {
    // Overwrites the numbers that this clip animates. `played` counts lengths of the clip.
    void Sample(float played, std::span<Pose> poses) const;
    float Wrap(float played) const { return loops ? Repeat(played, 1.0f) : Clamp01(played); }

    std::string name;
    float seconds = 0.0f;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // In order of time.
};
