#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/base/event.h"
#include "engine/base/random_generator.h"

// The world service behind Audio: keeps track of the voices and their fades, and passes them on to a mixer if one is
// connected.
class AudioSystem {
public:
    AudioSystem();

    void Connect(std::shared_ptr<Mixer> output) { mixer = std::move(output); }
    const SoundBank& Bank() const { return bank; }

    int Play(std::string_view event);  // The voice started, or 0.
    void Stop(std::string_view event, float fadeSeconds);
    bool IsPlaying(std::string_view event) const;
    void StopVoice(int id, float fadeSeconds);
    bool IsVoicePlaying(int id) const;
    void FadeCategory(std::string_view category, bool on, float seconds);
    void ResumeAllCategories();
    void FadeBus(AudioBus bus, bool on, float seconds) { buses.at(ToInt(bus)).To(on, seconds); }
    bool IsBusOn(AudioBus bus) const { return buses.at(ToInt(bus)).on; }

    // Raised for every event that is asked for by name, known or not.
    Event<std::string_view> requested;

private:
    struct Fade {
        void To(bool target, float overSeconds);
        void Step(float elapsed);
        bool IsOut() const { return !on && level == 0.0f; }

        float level = 1.0f;
        float seconds = 0.0f;
        bool on = true;
    };

    struct Voice {
        int id = 0;
        const Sound* sound = nullptr;
        float age = 0.0f;
        float length = 0.0f;
        Fade fade;
    };

    bool MakeRoomFor(const Sound& sound);
    float GainOf(const Voice& voice);
    void Step();

    SoundBank bank;
    std::shared_ptr<Mixer> mixer;
    RandomGenerator variation;
    std::vector<Voice> voices;
    int lastVoiceId = 0;
    std::array<Fade, EnumCount<AudioBus>()> buses;
    std::map<std::string, Fade> categories;
    std::set<std::string> unknownEvents;
};
