/*
 * Forwards each call to the world's AudioSystem and keeps no state of its own, so voices, fades
 * and switches belong to that service.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

// Makes the same call as PlayVoice, but drops the voice's number.
void Audio::Play(std::string_view event) { World::Get<AudioSystem>().Play(event); }
void Audio::Stop(std::string_view event, float fadeSeconds) { World::Get<AudioSystem>().Stop(event, fadeSeconds); }
bool Audio::IsPlaying(std::string_view event) { return World::Get<AudioSystem>().IsPlaying(event); }
int Audio::PlayVoice(std::string_view event) { return World::Get<AudioSystem>().Play(event); }
void Audio::StopVoice(int voice, float fadeSeconds) { World::Get<AudioSystem>().StopVoice(voice, fadeSeconds); }
bool Audio::IsVoicePlaying(int voice) { return World::Get<AudioSystem>().IsVoicePlaying(voice); }

void Audio::PauseCategory(std::string_view category, float fadeSeconds) {
    // The category first fades out, while its voices run on; they are held once it is silent, and
    // so can go on from there later.
    World::Get<AudioSystem>().FadeCategory(category, false, fadeSeconds);
}

void Audio::ResumeCategory(std::string_view category, float fadeSeconds) {
    World::Get<AudioSystem>().FadeCategory(category, true, fadeSeconds);
}

// Takes effect at once, without a fade.
void Audio::ResumeAll() { World::Get<AudioSystem>().ResumeAllCategories(); }

void Audio::SetBusOn(AudioBus bus, bool on, float fadeSeconds) {
    World::Get<AudioSystem>().FadeBus(bus, on, fadeSeconds);
}
bool Audio::IsBusOn(AudioBus bus) { return World::Get<AudioSystem>().IsBusOn(bus); }
