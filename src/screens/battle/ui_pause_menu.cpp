#include "screens/battle/ui_pause_menu.h"

#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/scene/time.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/panels/android_back_button.h"
#include "ui/panels/panel_manager.h"

void UI_PauseMenu::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Pause, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::Pause, this, WhenDisabled);
    WhenEnabled();
}

void UI_PauseMenu::WhenEnabled() const {
    MasterManager::SetPaused(true);
    Time::SetScale(0.0f);
    if (const Ref<FlyoutManager> flyouts = FlyoutManager::Instance()) flyouts->DisableAllFlyouts();
    giveUpButton->SetActive(MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId);
}

void UI_PauseMenu::WhenDisabled() {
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
