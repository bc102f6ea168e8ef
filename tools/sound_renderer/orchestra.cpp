/*
 * Plays lists of notes through FluidSynth and collects the result as interleaved stereo. Play
 * gives each voice a channel of its own, flattens the notes into a sorted list of key presses and
 * releases, and then alternates between rendering up to the next change and applying it. The
 * synth's clock advances only by rendering, so the length of the waveform so far is also the
 * current time. One synth serves all calls and is reset at the start of each.
 */
#include "orchestra.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int channels = 32;
constexpr int volumeControl = 7, panControl = 10, reverbControl = 91;
constexpr float ringOutSeconds = 2.5f;

// The order of the fields is the sort order. When a note ends just as the same key is struck
// again, the release has to come first, or it would cut off the new note.
struct KeyChange {
    float time;
    int velocity;  // 0 lets go, and so comes first.
    int channel;
    int key;

    // clang-tidy 14 takes the 0 of a defaulted <=> for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const KeyChange&) const = default;
};

}  // namespace

Orchestra::Orchestra(const std::filesystem::path& soundfont) {
    // The settings must be in place before the synth is created from them.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", audioSampleRate);
    fluid_settings_setint(settings.get(), "synth.midi-channels", channels);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    synth.reset(new_fluid_synth(settings.get()));
    font = fluid_synth_sfload(synth.get(), soundfont.c_str(), 1);
    if (font == FLUID_FAILED) throw std::runtime_error("Cannot read the soundfont " + soundfont.string());
}

Waveform Orchestra::Play(std::span<const Voice> voices) {
    fluid_synth_system_reset(synth.get());
    std::vector<KeyChange> changes;
    int channel = 0;
    for (const Voice& voice : voices) {
        const bool drums = voice.program == Voice::drumKit;
        // Drums are program 0 of bank 128; other instruments are in bank 0.
        if (fluid_synth_program_select(synth.get(), channel, font, drums ? Voice::drumKit : 0,
                                       drums ? 0 : voice.program) != FLUID_OK) {
            throw std::runtime_error("There is no room for, or no such thing as, instrument " +
                                     std::to_string(voice.program));
        }
        fluid_synth_cc(synth.get(), channel, volumeControl, voice.volume);
        fluid_synth_cc(synth.get(), channel, panControl, 64 + voice.pan);
        fluid_synth_cc(synth.get(), channel, reverbControl, drums ? 20 : 45);
        for (const Note& note : voice.notes) {
            changes.push_back({note.start, note.velocity, channel, note.key});
            changes.push_back({note.start + note.length, 0, channel, note.key});
        }
        ++channel;
    }
    std::sort(changes.begin(), changes.end());

    Waveform sound{2};
    for (const KeyChange& change : changes) {
        RenderUntil(sound, change.time);
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
    }
    RenderUntil(sound, sound.Seconds() + ringOutSeconds);
    return sound;
}

void Orchestra::RenderUntil(Waveform& sound, float seconds) {
    const std::size_t done = sound.values.size();
    // Times count from the start of the piece, so rounding to frames doesn't add up. A time
    // already reached renders nothing.
    sound.values.resize(std::max(done, 2 * Waveform::FramesIn(seconds)));
    // Taken after the resize, which may move the buffer.
    float* rest = sound.values.data() + done;
    fluid_synth_write_float(synth.get(), static_cast<int>(sound.values.size() - done) / 2, rest, 0, 2, rest, 1, 2);
}
