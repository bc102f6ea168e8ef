/*
 * Keeps the list of voices and decides how loud each is. Play adds a voice, stopping only turns
 * its fade off, and Step moves the fades once per Effects phase, tells the mixer and drops the
 * voices that are out. A voice whose fade is off no longer counts as playing, though it may still
 * be heard.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

constexpr float musicChangeSeconds = 0.4f;
// The same sound twice within this time is only louder, so a volley is heard as one shot.
constexpr float shortestRepeat = 0.04f;

bool IsLoopingMusic(const Sound& sound) { return sound.loops && sound.bus == AudioBus::Music; }

}  // namespace

void AudioSystem::Fade::To(bool target, float overSeconds) {
    on = target;
    seconds = overSeconds;
    // With zero seconds this reaches the target at once; otherwise it changes nothing yet.
    Step(0.0f);
}

void AudioSystem::Fade::Step(float elapsed) {
    // The seconds are for the whole range, so a level of 0.5 is out after half of them.
    level = MoveTowards(level, on ? 1.0f : 0.0f, seconds > 0.0f ? elapsed / seconds : 1.0f);
}

AudioSystem::AudioSystem() {
    World::Current().Schedule(Phase::Effects, [this] { Step(); });
}

int AudioSystem::Play(std::string_view event) {
    if (event.empty()) return 0;
    requested(event);
    const Sound* sound = bank.Find(event);
    if (!sound && unknownEvents.emplace(event).second) Log::Warning("There is no sound for the event '{}'", event);
    // Making room comes last because it fades out other voices, which an unknown event must not
    // do.
    if (!sound || !MakeRoomFor(*sound)) return 0;

    // The spread is in semitones: at 12 the rate lies between 0.5 and 2, and a rate of 2 halves
    // the length.
    const float rate = std::exp2(variation.Range(-sound->pitchSpread, sound->pitchSpread) / 12.0f);
    voices.push_back({++lastVoiceId, sound, 0.0f, sound->seconds / rate});
    if (mixer) mixer->Start(lastVoiceId, bank.SamplesOf(*sound), rate, sound->loops, GainOf(voices.back()));
    return lastVoiceId;
}

// Fades out the voices that a new one displaces. False when the new one is not wanted.
bool AudioSystem::MakeRoomFor(const Sound& sound) {
    // Counts the new voice already and goes from newest to oldest, so the oldest gives way: with a
    // maximum of 3 and 3 playing, the third one found makes 4 and is cut.
    int kept = 1;
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
        if (!voice->fade.on) continue;
        if (voice->sound == &sound) {
            if (sound.loops || voice->age < shortestRepeat) return false;
            if (++kept > sound.maxVoices) voice->fade.To(false, 0.0f);
        } else if (IsLoopingMusic(sound) && IsLoopingMusic(*voice->sound)) {
            voice->fade.To(false, musicChangeSeconds);
        }
    }
    return true;
}

void AudioSystem::Stop(std::string_view event, float fadeSeconds) {
    for (Voice& voice : voices) {
        // A voice that is already fading keeps its pace, so a second call cannot prolong it.
        if (voice.sound->name == event && voice.fade.on) voice.fade.To(false, fadeSeconds);
    }
}

bool AudioSystem::IsPlaying(std::string_view event) const {
    return std::ranges::any_of(voices, [event](const Voice& v) { return v.fade.on && v.sound->name == event; });
}

void AudioSystem::StopVoice(int id, float fadeSeconds) {
    for (Voice& voice : voices) {
        if (voice.id == id && voice.fade.on) voice.fade.To(false, fadeSeconds);
    }
}

bool AudioSystem::IsVoicePlaying(int id) const {
    return std::ranges::any_of(voices, [id](const Voice& v) { return v.fade.on && v.id == id; });
}

void AudioSystem::ResumeAllCategories() {
    for (auto& [name, fade] : categories) fade.To(true, 0.0f);
}

void AudioSystem::FadeCategory(std::string_view category, bool on, float seconds) {
    categories[std::string(category)].To(on, seconds);
}

float AudioSystem::GainOf(const Voice& voice) {
    const Sound& sound = *voice.sound;
    // A category that has not been named before is created here at full level, which is why this
    // method is not const.
    return sound.volume * voice.fade.level * categories[sound.category].level * buses.at(ToInt(sound.bus)).level;
}

void AudioSystem::Step() {
    const float elapsed = Time::RealDelta();
    for (Fade& bus : buses) bus.Step(elapsed);
    for (auto& [name, category] : categories) category.Step(elapsed);

    for (Voice& voice : voices) {
        // A held voice does not age, or a paused sound would run out before it was heard to its
        // end.
        const bool held = categories[voice.sound->category].IsOut();
        if (!held) voice.age += elapsed;
        if (!voice.sound->loops && voice.age > voice.length && voice.fade.on) voice.fade.To(false, 0.1f);
        voice.fade.Step(elapsed);
        if (mixer) mixer->Adjust(voice.id, GainOf(voice), held);
        if (mixer && voice.fade.IsOut()) mixer->Stop(voice.id);
    }
    // Only after the mixer was told to stop them, as their ids are gone afterwards.
    std::erase_if(voices, [](const Voice& voice) { return voice.fade.IsOut(); });
}
