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

void UI_PauseMenu::WhenEnabled() const {
    MasterManager::SetPaused(true);
    // The fight holds its breath; the music and the era's air go on.
    AudioPause::PauseCategory(battleSounds);
    Time::SetScale(0.0f);
    if (const Ref<FlyoutManager> flyouts = FlyoutManager::Instance()) flyouts->DisableAllFlyouts();
    giveUpButton->SetActive(MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId);
}

void UI_PauseMenu::WhenDisabled() {
    AudioUnpause::UnpauseCategory(battleSounds);
    Time::SetScale(1.0f);
    MasterManager::SetPaused(false);
}

void UI_PauseMenu::OnFrame() {
    if (AndroidBackButton::WasPressed()) Resume();
}

void UI_PauseMenu::Resume() {
    if (PanelManager::IsPanelEnabled(PanelID::Pause)) PanelManager::SwitchToScreen(PanelID::Pause, PanelID::HUD);
}

void UI_PauseMenu::GiveUp() {
    if (!PanelManager::IsPanelEnabled(PanelID::Pause)) return;
    PanelManager::DisablePanel(PanelID::Pause);
    MasterManager::BattleManager().GiveUp();
}
