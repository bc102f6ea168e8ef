#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// Small pieces that a layout hangs on its panels and buttons to give them sounds.

// Sounds the opening and the closing of the panel beside it.
class PanelAudioListener final : public Component {
public:
    std::string onEnableSound;
    std::string onDisableSound;

    void PlayOnEnable() const { Audio::Play(onEnableSound); }
    void PlayOnDisable() const { Audio::Play(onDisableSound); }

private:
    void OnFirstFrame() override;
};

NAMED_ENUM(UIAudioTriggerTypes, In, Out, Tick, Off, Purchase, Start, Custom, NotSure);

// A button's sound, which becomes a refusal while the button cannot be used.
class TolvaneAudioUITrigger final : public Component {
public:
    bool ignore = false;
    UIAudioTriggerTypes type = UIAudioTriggerTypes::In;

    void PlayAudio() const;
    void StopAudio(std::string_view audioToStop) const;
    void OnSetButtonInteractable(bool interactable) { disabled = !interactable; }

private:
    bool disabled = false;
};

// Moves one switch of the mixer.
struct AudioSnapshotTrigger {
    void TriggerAudioSnapShot() const { Audio::SetBusOn(bus, on, transitionTime); }

    AudioBus bus = AudioBus::Effects;
    bool on = true;
    float transitionTime = 0.0f;
};

namespace AudioBossSwitcher {
// The battle button's sound, with a warning on top when the next level has a boss.
void PlayAudioMainMenuBattle(std::string_view audioToPlay);
}  // namespace AudioBossSwitcher

namespace AudioPause {
inline void PauseCategory(std::string_view category) { Audio::PauseCategory(category, 0.1f); }
}  // namespace AudioPause

namespace AudioUnpause {
inline void UnpauseCategory(std::string_view category) { Audio::ResumeCategory(category, 0.3f); }
}  // namespace AudioUnpause

namespace BasicAudioPlay {
inline void PlayAudio(std::string_view event) { Audio::Play(event); }
inline void FadeIn(float /*seconds*/) {}  // A sound's own recipe says how it starts.
}  // namespace BasicAudioPlay

namespace BasicAudioStop {
inline void StopAudio(std::string_view event) { Audio::Stop(event); }
}  // namespace BasicAudioStop
