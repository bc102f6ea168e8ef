#include "screens/battle/ui_pause_menu.h"

#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/scene/time.h"
#include "screens/presentation/sound_triggers.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/panels/android_back_button.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr std::string_view battleSounds = "Battle";

}  // namespace

void UI_PauseMenu::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Pause, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::Pause, this, WhenDisabled);
    WhenEnabled();
}

// The flag is set without the pause event: stopping game time is all the pause does to the battle, so that it resumes
// exactly where it stood. The flag itself waits for the next frame (see OnFrame).
void UI_PauseMenu::WhenEnabled() const {
    // The fight holds its breath; the music and the era's air go on.
    AudioPause::PauseCategory(battleSounds);
    Time::SetScale(0.0f);
    if (const Ref<FlyoutManager> flyouts = FlyoutManager::Instance()) flyouts->DisableAllFlyouts();
    giveUpButton->SetActive(MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId);
}

void UI_PauseMenu::WhenDisabled() {
    AudioUnpause::UnpauseCategory(battleSounds);
    Time::SetScale(1.0f);
    MasterManager::SetPausedQuietly(false);
}

void UI_PauseMenu::OnFrame() {
    // Game time stops with the frame after the one in which the pause opened, and what reads the flag must stop with
    // it: a shot in the air finishes that frame as the rest of the battle does.
    MasterManager::SetPausedQuietly(true);
    if (AndroidBackButton::WasPressed()) Resume();
}

void UI_PauseMenu::Resume() {
    if (!PanelManager::IsPanelEnabled(PanelID::Pause)) return;
    // A pause asked for as the last blow fell opens when the round is already over: the battle display has gone for
    // good, and the end of the round goes on to its panel.
    if (MasterManager::BattleManager().RoundIsOver()) return PanelManager::DisablePanel(PanelID::Pause);
    PanelManager::SwitchToScreen(PanelID::Pause, PanelID::HUD);
}

void UI_PauseMenu::GiveUp() {
    if (!PanelManager::IsPanelEnabled(PanelID::Pause)) return;
    PanelManager::DisablePanel(PanelID::Pause);
    MasterManager::BattleManager().GiveUp();
}
