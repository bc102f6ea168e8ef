/*
 * Mixes the voices on the thread that renders, while the other calls merely note under the same
 * lock what is wanted. Render adds the voices up as floats, removes the stopped ones that have
 * become silent, and limits the sum on its way to 16 bits.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace {

constexpr float ceiling = 0.92f * 32767;
constexpr float limiterRecovery = 2.0f / audioSampleRate;
// A gain never jumps, which would click: it crosses its whole range in 5 ms.
constexpr float gainStep = 200.0f / audioSampleRate;

}  // namespace

void Mixer::Start(int id, std::shared_ptr<const Samples> samples, float rate, bool loops, float gain) {
    const std::scoped_lock lock(mutex);
    // Starts at the wanted gain without a ramp, which would soften the attack.
    voices[id] = {std::move(samples), rate, loops, gain, gain};
}

void Mixer::Adjust(int id, float gain, bool held) {
    const std::scoped_lock lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) {
        voice->second.wantedGain = gain;
        voice->second.held = held;
    }
}

void Mixer::Stop(int id) {
    const std::scoped_lock lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) {
        voice->second.wantedGain = 0.0f;
        voice->second.stopping = true;
    }
}

void Mixer::Render(std::span<std::int16_t> stereo) {
    const std::scoped_lock lock(mutex);
    sum.assign(stereo.size(), 0.0f);
    for (auto& [id, voice] : voices) voice.AddTo(sum);
    std::erase_if(voices, [](const auto& entry) { return entry.second.stopping && entry.second.gain == 0.0f; });

    for (std::size_t i = 0; i + 1 < sum.size(); i += 2) {
        // Including the ceiling keeps the quotient at 1 or below. A peak of twice the ceiling
        // halves the gain at once, and it then recovers by a small step per frame. Both sides
        // share it, which keeps their balance.
        const float peak = std::max({std::abs(sum[i]), std::abs(sum[i + 1]), ceiling});
        limiterGain = std::min(limiterGain + limiterRecovery, ceiling / peak);
        stereo[i] = static_cast<std::int16_t>(sum[i] * limiterGain);
        stereo[i + 1] = static_cast<std::int16_t>(sum[i + 1] * limiterGain);
    }
}

void Mixer::Voice::AddTo(std::span<float> stereo) {
    const std::size_t frames = samples->Frames();
    const auto channels = static_cast<std::size_t>(samples->channels);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // Comes before the check for the end, so that a stopped voice that has run out still
        // reaches zero and can be removed.
        gain = MoveTowards(gain, wantedGain, gainStep);
        // Subtracting keeps the fraction, so the loop has no jump: 1000.4 of 1000 frames becomes
        // 0.4.
        if (loops && position >= static_cast<double>(frames)) position -= static_cast<double>(frames);
        const auto frame = static_cast<std::size_t>(position);
        // A held voice moves on until it is silent, then keeps its position.
        if (frame >= frames || (held && gain == 0.0f)) continue;

        // The last frame leads into the first of a loop, or else into itself.
        const std::size_t next = frame + 1 < frames ? frame + 1 : loops ? 0 : frame;
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        for (std::size_t side = 0; side < 2; ++side) {
            // The remainder sends a mono sample to both sides.
            const float from = samples->values[frame * channels + side % channels];
            const float to = samples->values[next * channels + side % channels];
            stereo[i + side] += LerpUnclamped(from, to, between) * gain;
        }
        position += rate;
    }
}
