/*
 * Turns panel events and button presses into named sounds. The panel listener subscribes by panel
 * ID on its first frame, while the button trigger picks its sound from its type at each press.
 */
#include "screens/presentation/sound_triggers.h"

#include <array>

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"

void PanelAudioListener::OnFirstFrame() {
    const Ref<Panel> panel = GetNode().Get<Panel>();
    if (!panel) return;
    PanelManager::SubscribePreEnable(panel->panelID, this, [this] { PlayOnEnable(); });
    PanelManager::SubscribePreDisable(panel->panelID, this, [this] { PlayOnDisable(); });
}

void TolvaneAudioUITrigger::PlayAudio() const {
    // The order must follow UIAudioTriggerTypes, whose numbers are the indices here: Tick is 2 and
    // gives UI_Tick. A new type without an entry ends in the exception below.
    static constexpr std::array sounds = {"UI_In",       "UI_Out",   "UI_Tick",   "UI_Off",
                                          "UI_Purchase", "UI_Start", "UI_Custom", ""};
    if (ignore) return;
    // A disabled button plays UI_Off whatever its type.
    const int index = ToInt(disabled ? UIAudioTriggerTypes::Off : type);
    if (!HasIndex(sounds, index)) throw std::logic_error("Unhandled audio type!");
    Audio::Play(sounds[index]);
}

void TolvaneAudioUITrigger::StopAudio(std::string_view audioToStop) const {
    if (!ignore) Audio::Stop(audioToStop);
}

void AudioBossSwitcher::PlayAudioMainMenuBattle(std::string_view audioToPlay) {
    if (MasterManager::LevelManager().GetCurrentCampaignLevel()->hasBoss) Audio::Play(audioToPlay);
    Audio::Play("UI_In");
}
