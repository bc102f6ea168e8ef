/*
 * Works out the numbers of a clip at one moment. Sample wraps the time played, evaluates each
 * track there and writes the value into its target's pose; channels without a track keep what the
 * pose held before.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace {

void Write(Pose& pose, Track::Channel channel, float value) {
    using enum Track::Channel;
    // The subtractions need each X, Y, Z triple to stay adjacent and in order in the enum.
    switch (channel) {
        case X:
        case Y:
        case Z: pose.offset[ToInt(channel) - ToInt(X)] = value; break;
        case TurnX:
        case TurnY:
        case TurnZ: pose.rotation[ToInt(channel) - ToInt(TurnX)] = value; break;
        case ScaleX:
        case ScaleY:
        case ScaleZ: pose.scale[ToInt(channel) - ToInt(ScaleX)] = value; break;
        case Red: pose.tint.r = value; break;
        case Green: pose.tint.g = value; break;
        case Blue: pose.tint.b = value; break;
        case Alpha: pose.tint.a = Clamp01(value); break;
        case Show: pose.visible = value > 0.5f; break;
    }
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::smooth: return SmoothStep(t);
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1.0f - left * left;
        // Overshoots before it settles: t = 0.5 gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875.
        case Ease::back: return 1.0f - left * left * ((overshoot + 1.0f) * left - overshoot);
        case Ease::bounce: return 1.0f - left * left * std::abs(std::cos(t * t * 3.5f * pi));
        case Ease::step: return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

float Track::Evaluate(float time) const {
    const float swing =
        wave.amplitude == 0.0f ? 0.0f : wave.amplitude * std::sin((time * wave.cycles + wave.phase) * 2 * pi);
    // Needs at least one key, in order of time. Of several keys at the same time the last one
    // counts from then on, so the two times below always differ.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value + swing;
    if (next == keys.end()) return keys.back().value + swing;
    const Key& from = *(next - 1);
    // The ease is that of the key ahead. Clamping here would cut off the overshoot of back.
    return LerpUnclamped(from.value, next->value, ApplyEase(next->ease, InverseLerp(from.time, next->time, time))) +
           swing;
}

void Clip::Sample(float played, std::span<Pose> poses) const {
    const float time = Wrap(played);
    for (const Track& track : tracks) Write(poses[track.target], track.channel, track.Evaluate(time));
}
