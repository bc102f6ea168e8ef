/*
 * Keeps the game-wide switches and guards what is saved and granted as the game scene ends. The
 * switches live in the World and not in the component, so the static accessors for them work
 * without a MasterManager. Start-up runs in the first frame and turns Initialized on as its last
 * step; from then on losing focus saves, and quitting or being disabled ends the round. Both paths
 * pass through MaySave.
 */
#include "core/master_manager.h"

#include "army/inventory_manager.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "services/device/haptics.h"
#include "services/device/notifier.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr int targetFrameRate = 60;
constexpr float audioFadeSeconds = 0.5f;

struct GameState {
    Ref<MasterManager> instance;
    bool initialized = false;
    bool canPlayAudio = false;
    bool canPlayMusic = false;
    bool canPlayHaptics = false;
    bool paused = false;
    bool quitting = false;
    bool forceQuitting = false;
    Event<bool> onPause;
};

GameState& State() { return World::Get<GameState>(); }

// Flips first, then stores the new value. It goes through the save manager, so it can only be
// called where a MasterManager exists.
void Toggle(bool& setting, SavedInts slot) {
    setting = !setting;
    MasterManager::SaveManager().SetInt(slot, setting ? 1 : 0, true);
}

}  // namespace

Ref<MasterManager> MasterManager::Instance() {
    Ref<MasterManager>& instance = State().instance;
    // The reference points into the shared state, so the result of the search is kept. The search
    // serves callers that come before Register, and it runs again whenever the kept instance is
    // gone.
    if (!instance) instance = Global::FindObjectOfType<MasterManager>();
    return instance;
}

bool MasterManager::Initialized() { return State().initialized; }
void MasterManager::SetInitialized(bool on) { State().initialized = on; }

bool MasterManager::CanPlayAudio() { return State().canPlayAudio; }
bool MasterManager::CanPlayMusic() { return State().canPlayMusic; }
bool MasterManager::CanPlayHaptics() { return State().canPlayHaptics; }
void MasterManager::SetCanPlayAudio(bool on) { State().canPlayAudio = on; }
void MasterManager::SetCanPlayMusic(bool on) { State().canPlayMusic = on; }
void MasterManager::SetCanPlayHaptics(bool on) { State().canPlayHaptics = on; }

void MasterManager::ToggleSound() {
    Toggle(State().canPlayAudio, SavedInts::SoundEnabled);
    RefreshAudioSettings();
}

void MasterManager::ToggleMusic() {
    Toggle(State().canPlayMusic, SavedInts::MusicEnabled);
    RefreshAudioSettings();
}

void MasterManager::ToggleHaptics() {
    Toggle(State().canPlayHaptics, SavedInts::HapticsEnabled);
    Haptics::ToggleHaptics(CanPlayHaptics());
}

void MasterManager::RefreshAudioSettings() {
    Audio::SetBusOn(AudioBus::Effects, CanPlayAudio(), audioFadeSeconds);
    Audio::SetBusOn(AudioBus::Music, CanPlayMusic(), audioFadeSeconds);
}

void MasterManager::InitialiseSettings() {
    RefreshAudioSettings();
    Haptics::ToggleHaptics(CanPlayHaptics());
}

bool MasterManager::Paused() { return State().paused; }
void MasterManager::SetPausedQuietly(bool paused) { State().paused = paused; }
Event<bool>& MasterManager::OnPause() { return State().onPause; }

void MasterManager::SetPaused(bool paused) {
    // While the listeners run, Paused() still gives the old value; they must go by the argument
    // they are passed.
    OnPause()(paused);
    SetPausedQuietly(paused);
}

bool MasterManager::Quitting() { return State().quitting; }
void MasterManager::SetQuitting() { State().quitting = true; }
bool MasterManager::ForceQuitting() { return State().forceQuitting; }
void MasterManager::SetForceQuitting(bool on) { State().forceQuitting = on; }

void MasterManager::Quit(bool forceQuit) {
    // Set before the quit is requested, so that the quit hook already finds it in MaySave. An
    // unforced quit also clears a flag left from before.
    SetForceQuitting(forceQuit);
    World::Current().RequestQuit();
}

void MasterManager::RestartGame() {
    PanelManager::ClearStaticValues();
    Notifier::ClearNotfiers();
    World::Get<Scenes>().Load("Loading");
}

void MasterManager::OnCreate() {
    World::Current().targetFrameRate = targetFrameRate;
    // This comes before the save manager's quit hook, so what is granted here is in the last save.
    World::Current().quitting.Subscribe(this, [this] {
        // Comes first, so that whatever the granting reaches already reads Quitting() as true.
        SetQuitting();
        GrantPendingRewards();
    });
}

void MasterManager::OnFirstFrame() {
    // A second copy removes itself before it can start the managers again. The kept instance may
    // already be this one, if Instance() was called earlier, and then start-up goes on.
    if (State().instance && State().instance != this) return Destroy();
    try {
        InitialiseManagers();
    } catch (const std::exception& error) {
        World::Current().Fail(error.what());
    }
}

void MasterManager::Register() { State().instance = this; }

void MasterManager::OnDisable() { GrantPendingRewards(); }

void MasterManager::OnDestroy() {
    // Only the registered instance may clear this: the end of a duplicate must not stop the live
    // one from saving.
    if (State().instance == this) SetInitialized(false);
}

void MasterManager::OnAppFocus(bool focused) {
    if (!focused && MaySave()) saveManager->SaveToPlayerPrefs();
}

// Start-up must have finished, or a half-loaded game could be written over the saved one. A
// duplicate and a forced quit are kept out as well.
bool MasterManager::MaySave() const { return State().instance == this && Initialized() && !ForceQuitting(); }

// Reached from both the quit hook and OnDisable, so EndRound may be called more than once. Without
// a field it gets a null level.
void MasterManager::GrantPendingRewards() {
    if (!MaySave()) return;
    const Ref<FightArea> field = FightArea::Instance();
    inventoryManager->EndRound(field ? field->CurrentLevel() : nullptr);
}
