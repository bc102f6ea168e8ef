#include "ui/panels/panel_notifier.h"

#include "engine/scene/node.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"

void PanelNotifier::SwitchPanels() const { PanelManager::SwitchToScreen(GetNode().FindAbove<Panel>()->panelID, panelToSwitchTo); }

void PanelNotifier::TransitionMultiple() const { PanelManager::TransitionMultiple(panelsToDisable, panelsToEnable); }

void PanelNotifier::NavigateBack() const { PanelManager::NavigateBack(); }
