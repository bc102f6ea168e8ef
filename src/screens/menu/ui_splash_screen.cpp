/*
 * Plays the title's music and, on the player's tap, leaves for the menu or the battlefield.
 * StartGame chooses the way by tutorial and campaign progress, and each way changes the panel, the
 * input state and the music together.
 */
#include "screens/menu/ui_splash_screen.h"

#include "army/areas/area_manager.h"
#include "army/levels/level_manager.h"
#include "battle/field/fight_area.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view splashMusic = "MUSIC_Splash2";

void GoToMenu() {
    MasterManager::InputManager().ChangeState(InputStates::MainMenu);
    PanelManager::SwitchToScreen(PanelID::Splash, PanelID::MainMenu);
    Audio::Play("MUSIC_MainMenu");
}

void GoToSetUp() {
    MasterManager::AreaManager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
    PanelManager::DisablePanel(PanelID::Splash);
    // The fight area is set up last, after the areas have been switched and the set-up panel
    // prepared.
    MasterManager::AreaManager().SetupArea(PanelID::BattlefieldSetUp);
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    FightArea::Instance()->SetUpFightArea();

    const FTUEManager& guidance = MasterManager::FTUEManager();
    const bool inCutscene =
        guidance.IsInFTUECutscene() && guidance.CutsceneState() == FTUEManager::FtueCutsceneState::Battle;
    // The cutscene has its own music in its battle state; in any other state the usual track
    // plays.
    Audio::Play(inCutscene ? guidance.audioFtueSortie : "MUSIC_Sortie");
}

}  // namespace

void UI_SplashScreen::OnFirstFrame() { Audio::Play(splashMusic); }

void UI_SplashScreen::StartGame() {
    // A tap that arrives after the splash has closed would otherwise start the change of screen
    // twice.
    if (!PanelManager::IsPanelEnabled(PanelID::Splash)) return;
    // Both are needed: having seen the merge lesson isn't enough while the campaign still stands
    // on its level.
    const bool knowsTheGame =
        MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE() &&
        MasterManager::LevelManager().CurrentCampaignLevelIndex() > FTUEManager::mergeFTUELevelIndex;
    knowsTheGame ? GoToMenu() : GoToSetUp();
    Audio::Stop(splashMusic);
}
