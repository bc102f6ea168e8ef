#pragma once

#include <string_view>

#include "engine/base/named_enum.h"

// The two switches of the mixer.
NAMED_ENUM(AudioBus, Effects, Music);

// Sounds and music, by the name of their event. An empty name is silent and an unknown one is logged once. Sounds keep
// real time, and what is playing does not depend on there being a sound device.
namespace Audio {

// Looping music replaces the looping music before it, and goes on undisturbed if it is playing already.
void Play(std::string_view event);
// Stops every voice of the event.
void Stop(std::string_view event, float fadeSeconds = 0.1f);
bool IsPlaying(std::string_view event);
// The same for one voice: PlayVoice names the voice that it started, or 0 when none was started.
int PlayVoice(std::string_view event);
void StopVoice(int voice, float fadeSeconds = 0.1f);
bool IsVoicePlaying(int voice);

void PauseCategory(std::string_view category, float fadeSeconds);
void ResumeCategory(std::string_view category, float fadeSeconds);
void ResumeAll();
void SetBusOn(AudioBus bus, bool on, float fadeSeconds);
bool IsBusOn(AudioBus bus);

}  // namespace Audio
