#include "ui/panels/panel_notifier.h"

#include "engine/scene/node.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"

void PanelNotifier::OnCreate() {
    if (const Ref<Panel> panel = GetNode().FindAbove<Panel>()) panelToSwitchFrom = panel->panelID;
}

// A button that was made before it was put on its panel looks for the panel now.
void PanelNotifier::SwitchPanels() const {
    const PanelID from = panelToSwitchFrom ? *panelToSwitchFrom : GetNode().FindAbove<Panel>()->panelID;
    PanelManager::SwitchToScreen(from, panelToSwitchTo);
}

void PanelNotifier::TransitionMultiple() const { PanelManager::TransitionMultiple(panelsToDisable, panelsToEnable); }

void PanelNotifier::NavigateBack() const { PanelManager::NavigateBack(); }
