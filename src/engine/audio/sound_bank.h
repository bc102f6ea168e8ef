#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

inline constexpr int audioSampleRate = 44100;

// Sixteen-bit samples at audioSampleRate; the channels of a stereo sound take turns.
struct Samples {
    static Samples FromWav(std::string_view bytes, std::string_view fileName);  // Throws DataError.
    std::string ToWav() const;
    std::size_t Frames() const { return values.size() / channels; }

    int channels = 1;
    std::vector<std::int16_t> values;
};

// How one event sounds.
struct Sound {
    std::string name;
    std::string file;
    AudioBus bus = AudioBus::Effects;
    std::string category;
    float seconds = 0.0f;
    float volume = 1.0f;
    float pitchSpread = 0.0f;  // Each voice is up to this many semitones off.
    int maxVoices = 4;
    bool loops = false;
};

// All sounds, as listed in sounds/index.json, which the build writes together with the WAV files.
class SoundBank {
public:
    SoundBank();

    const Sound* Find(std::string_view event) const;
    // Effects stay in memory; a piece of music only while something holds it.
    std::shared_ptr<const Samples> SamplesOf(const Sound& sound);

private:
    std::map<std::string, Sound, std::less<>> sounds;
    std::map<std::string, std::shared_ptr<const Samples>> loaded;
};
