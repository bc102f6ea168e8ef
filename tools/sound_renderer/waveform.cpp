/*
 * The arithmetic on sounds in the making: measuring, mixing, looping, trimming and levelling.
 * Lengths in seconds become frames through FramesIn, and frames become positions in the values by
 * multiplying with the channels, which keeps left and right in their places. Samples may go beyond
 * 1 while layers are being added; Level brings them back into range, so it has to come before
 * ToSamples.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace {

constexpr float commonLoudness = 0.25f;
constexpr float highestPeak = 0.95f;
constexpr float loudnessWindowSeconds = 0.1f;
constexpr float silence = 0.004f;  // Of the peak.

float PeakOf(const std::vector<float>& values) {
    float peak = 0.0f;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

}  // namespace

std::size_t Waveform::FramesIn(float seconds) { return std::lround(static_cast<double>(seconds) * audioSampleRate); }

float Waveform::Seconds() const {
    return static_cast<float>(values.size()) / static_cast<float>(channels * audioSampleRate);
}

Waveform Waveform::Mono() const {
    Waveform mono{1, std::vector<float>(values.size() / channels)};
    for (std::size_t i = 0; i < values.size(); ++i)
        mono.values[i / channels] += values[i] / static_cast<float>(channels);
    return mono;
}

// Steps through the values at 2^(semitones / 12) times the speed, blending neighbours: 12
// semitones up reads every second value and halves the length. It treats the values as one
// channel, and stops where there is no next value to blend with.
Waveform Waveform::Shifted(float semitones) const {
    const double rate = std::exp2(semitones / 12.0);
    Waveform shifted;
    for (std::size_t i = 0;; ++i) {
        const double at = static_cast<double>(i) * rate;
        const auto before = static_cast<std::size_t>(at);
        if (before + 1 >= values.size()) return shifted;
        shifted.values.push_back(Lerp(values[before], values[before + 1], static_cast<float>(at - std::floor(at))));
    }
}

void Waveform::Add(const Waveform& other, float atSeconds, float gain) {
    const std::size_t start = FramesIn(atSeconds) * channels;
    // Scales by the other sound's peak, so gain is the peak it will have in the mix. The lower
    // bound avoids dividing by zero for silence.
    const float scale = gain / std::max(PeakOf(other.values), 1e-6f);
    values.resize(std::max(values.size(), start + other.values.size()));
    for (std::size_t i = 0; i < other.values.size(); ++i) values[start + i] += other.values[i] * scale;
}

void Waveform::WrapInto(float seconds) {
    const std::size_t length = FramesIn(seconds) * channels;
    // The remainder lets a tail longer than the loop go round more than once: with length 4, value
    // 9 lands on 1.
    for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
    values.resize(length);
}

void Waveform::TrimSilence() {
    const float floor = PeakOf(values) * silence;
    while (!values.empty() && (std::abs(values.back()) <= floor || values.size() % channels != 0)) values.pop_back();
}

void Waveform::Level() {
    const std::size_t window = FramesIn(loudnessWindowSeconds) * channels;
    double energy = 0.0;
    double mostEnergy = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A running sum of squares over the last tenth of a second: the newest value enters and
        // the one that leaves the window is taken off.
        energy += values[i] * values[i] - (i >= window ? values[i - window] * values[i - window] : 0.0f);
        mostEnergy = std::max(mostEnergy, energy);
    }
    if (mostEnergy == 0.0) return;
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    // The smaller gain wins. At loudness 0.1 and peak 0.8, loudness asks for 2.5 but the peak
    // allows only about 1.19.
    const float gain = std::min(commonLoudness / loudness, highestPeak / PeakOf(values));
    for (float& value : values) value *= gain;
}

Samples Waveform::ToSamples() const {
    Samples samples{channels};
    for (const float value : values)
        samples.values.push_back(static_cast<std::int16_t>(std::lround(value * INT16_MAX)));
    return samples;
}
