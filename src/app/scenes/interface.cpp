/*
 * Builds the interface as two sibling groups, panels and popups, with the full-screen layers added
 * last. Within a group the order of the calls is the order of depth, from back to front, so a
 * call's place decides what it covers and what covers it. The manager of each group sits on the
 * group's own node, above what it manages.
 */
#include "app/scenes/game_scenes.h"
#include "devtools/menu/ui_debug_layout.h"
#include "economy/missions/screens/missions_layouts.h"
#include "economy/offerwall/screens/ui_offerwall_rewards.h"
#include "economy/rewards/screens/reveal_layouts.h"
#include "economy/rewards/screens/waiting_chests_layout.h"
#include "economy/store/screens/store_layouts.h"
#include "economy/wheel/screens/spin_wheel_layout.h"
#include "engine/animation/animator.h"
#include "screens/bars/bars_layout.h"
#include "screens/battle/battle_layouts.h"
#include "screens/challenges/ui_challenge_screen_layout.h"
#include "screens/collection/collection_layouts.h"
#include "screens/menu/ui_main_menu_screen_layout.h"
#include "screens/menu/ui_splash_screen_layout.h"
#include "screens/menu/ui_stage_select_layout.h"
#include "screens/notices/notices_layout.h"
#include "screens/settings/ui_settings_layout.h"
#include "screens/setup/set_up_layouts.h"
#include "ui/flyouts/flyouts_layout.h"
#include "ui/kit/entities.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/plain_popups_layout.h"
#include "ui/popups/popup_manager.h"

namespace {

// From back to front.
void BuildPanels(Node& panels) {
    // Set here, before any panel has been built, so these are named by ID and not by reference.
    panels.Add<PanelManager>().initialPanels = {PanelID::Splash, PanelID::Flyouts, PanelID::DailyQuestProgress,
                                                PanelID::TouchEffects};

    // The screens
    BuildMainMenu(panels);
    // To add a screen, put its call after everything that it must cover and before everything that
    // must cover it. Moving a call changes what the player sees even though nothing else depends
    // on it here.
    BuildStageSelect(panels);
    BuildStoreScreen(panels);
    BuildCollectionScreen(panels);
    BuildChallengeScreen(panels);
    BuildMissionsScreen(panels);
    BuildFlyoutsPanel(panels);
    BuildSetUpScreen(panels);
    BuildHud(panels);
    BuildYearCounter(panels);

    // The bars
    BuildNavBar(panels);
    BuildCurrencyBar(panels);

    // What opens over them
    BuildUnitDetails(panels);
    BuildToyPreview(panels);
    BuildEndOfRoundPanels(panels);
    BuildSpinWheelScreen(panels);
    BuildNewCardScreen(panels);
    BuildLuckyBoostScreen(panels);
    BuildIdleRewardsScreen(panels);
    BuildOpeningPackScreen(panels);
    BuildChestScreen(panels);
    BuildTotalCardsScreen(panels);
    BuildNewUnitPanel(panels);
    BuildMergeLesson(panels);
    BuildFutureChallenges(panels);
    BuildPauseScreen(panels);
    BuildSettings(panels);
    BuildDebugPanel(panels);

    // Over everything
    BuildMissionNotifier(panels);
    // Late in the order, so that the splash hides the screens and bars built above it.
    BuildSplashScreen(panels);
    // Last, so that touches show even over the splash.
    BuildTouchEffects(panels);
}

void BuildPopups(Node& popups) {
    // The right side of an assignment is evaluated first, so the darkening is made before the
    // manager is added. It also comes before every popup below, which puts it behind them in the
    // group.
    popups.Add<PopupManager>().popupDarkenator = kit::AddDarkening(popups);
    BuildPlainPopups(popups);
    BuildRewardPopups(popups);
    BuildStorePopups(popups);
    BuildStablePopups(popups);
    BuildOfferwallRewardsPopup(popups);
    BuildCreditsPopup(popups);
    BuildWaitingChestPopups(popups);
    BuildNoticePopups(popups);
}

}  // namespace

void BuildInterface(Node& root) {
    // Panels before popups, so that a popup lies over whichever panel is open.
    BuildPanels(root.AddChild("Panels"));
    BuildPopups(root.AddChild("Popups"));
    kit::AddFullscreenLayers(root);
}
