/*
 * Keeps the lit tab, the lock on the challenges tab and the readiness of the tabs' panels in step.
 * A single index serves NavIndexes, tabPanels and buttonAnimators, so all three must keep the same
 * order. GoTo lights a tab and switches screens, whereas PressNavIcon and UpdateAnimators only
 * light it. Opening the bar returns to startingIndex unless PressNavIcon asked for the tab to
 * stay.
 */
#include "screens/bars/ui_nav.h"

#include <array>

#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"

namespace {

// Read by position: Home is 2 in NavIndexes, and entry 2 here is MainMenu.
constexpr std::array tabPanels = {PanelID::Store, PanelID::Collection, PanelID::MainMenu, PanelID::Challenges,
                                  PanelID::Missions};

}  // namespace

void UI_Nav::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Nav, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::Nav, this, [] { KeepTabsReady(false, false); });
    WhenEnabled();
}

void UI_Nav::KeepTabsReady(bool shown, bool challengesLocked) {
    for (const PanelID tab : tabPanels) {
        if (const Ref<Panel> panel = PanelManager::GetPanel(tab))
            panel->SetNear(shown && !(tab == PanelID::Challenges && challengesLocked));
    }
}

void UI_Nav::WhenEnabled() {
    // The index equal to challengesUnlockLevel already counts as unlocked.
    const bool locked = MasterManager::LevelManager().CurrentCampaignLevelIndex() < Global::challengesUnlockLevel;
    if (challengesLocked) challengesLocked->SetActive(locked);
    if (challengesUnlocked) challengesUnlocked->SetActive(!locked);
    KeepTabsReady(true, locked);
    // The request is used up by one opening. The lock and the readiness above are refreshed even
    // then.
    if (std::exchange(supressOnEnable, false)) return;

    // The old tab is put straight into its resting state, and -1 then makes UpdateAnimators light
    // the starting tab even if it was the current one.
    if (currentIndex >= 0) buttonAnimators.at(currentIndex)->Play("Unselected");
    currentIndex = -1;
    UpdateAnimators(startingIndex);
}

void UI_Nav::GoTo(NavIndexes tab) {
    const PanelID target = tabPanels.at(ToInt(tab));
    for (const PanelID screen : tabPanels) {
        // Looks for an enabled tab screen other than the target. If there is none, as when the
        // tapped tab is the only one open, nothing is lit or switched.
        if (screen == target || !PanelManager::IsPanelEnabledCheckAll(screen)) continue;
        UpdateAnimators(tab);
        return PanelManager::SwitchToScreen(screen, target);
    }
}

void UI_Nav::PressNavIcon(NavIndexes indexPressed, bool suppressOnNextEnable) {
    supressOnEnable = suppressOnNextEnable;
    UpdateAnimators(indexPressed);
}

void UI_Nav::UpdateAnimators(NavIndexes indexPressed) {
    if (currentIndex == ToInt(indexPressed)) return;
    // A closed bar does not use its triggers, so the last one to be set must be the only one.
    const auto signal = [this](const char* trigger, const char* opposite) {
        buttonAnimators.at(currentIndex)->ResetTrigger(opposite);
        buttonAnimators.at(currentIndex)->SetTrigger(trigger);
    };
    // The lambda reads currentIndex when called, so this reaches the old tab and the call after
    // the assignment reaches the new one.
    if (currentIndex >= 0) signal("UnSelected", "Pressed");
    currentIndex = ToInt(indexPressed);
    signal("Pressed", "UnSelected");
}

PanelID UI_Nav::GetCurrentlyActivePanel() const {
    // Before a tab has been lit the index is -1, which gives MainMenu.
    return HasIndex(tabPanels, currentIndex) ? tabPanels[currentIndex] : PanelID::MainMenu;
}
