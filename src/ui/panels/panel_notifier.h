#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/panels/panel_id.h"

// Lets a button lead to other panels without any code of its screen's.
class PanelNotifier final : public Component {
public:
    PanelID panelToSwitchTo = PanelID::MainMenu;
    // The panel that this button is on, found when the button is made.
    std::optional<PanelID> panelToSwitchFrom;
    std::vector<PanelID> panelsToEnable;
    std::vector<PanelID> panelsToDisable;

    // Leaves the panel that this button is on.
    void SwitchPanels() const;
    void TransitionMultiple() const;
    void NavigateBack() const;

private:
    void OnCreate() override;
};
