#pragma once

#include <vector>

#include "engine/audio/sound_bank.h"

// A sound while it is being made. The channels of a stereo one take turns.
struct Waveform {
    static std::size_t FramesIn(float seconds);

    float Seconds() const;
    Waveform Mono() const;
    Waveform Shifted(float semitones) const;  // Like a tape: higher is also shorter.

    void Add(const Waveform& other, float atSeconds, float gain);
    // Cuts it to this length, and lays what rings on past the end over the beginning, so that it loops without a seam.
    void WrapInto(float seconds);
    void TrimSilence();
    // Brings its loudest moment to one common loudness, as far as its peaks allow.
    void Level();

    Samples ToSamples() const;

    int channels = 1;
    std::vector<float> values;
};
