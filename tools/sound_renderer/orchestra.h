#pragma once

#include <fluidsynth.h>

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "waveform.h"

struct Note {
    float start = 0.0f;  // Seconds.
    float length = 0.0f;
    int key = 60;
    int velocity = 100;
};

// What one instrument plays.
struct Voice {
    static constexpr int drumKit = 128;

    int program = 0;  // General MIDI, from 0; or drumKit.
    int volume = 100;
    int pan = 0;  // -64 to 63.
    std::vector<Note> notes;
};

// Plays notes on the instruments of a soundfont.
class Orchestra {
public:
    explicit Orchestra(const std::filesystem::path& soundfont);

    // In stereo, with the last notes left to ring out.
    Waveform Play(std::span<const Voice> voices);

private:
    void RenderUntil(Waveform& sound, float seconds);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = 0;
};
