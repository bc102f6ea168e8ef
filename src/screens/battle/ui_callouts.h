#pragma once

#include "engine/scene/component.h"
#include "screens/bars/ui_nav.h"
#include "ui/panels/panel_id.h"

class CalloutItem;

// A strip beneath the end of a round, with shortcuts to whatever is waiting in the menus.
class UI_Callouts final : public Component {
public:
    Ref<Node> strip;
    Ref<CalloutItem> idleChestContainer;
    Ref<CalloutItem> epicChestContainer;
    Ref<CalloutItem> basicChestContainer;
    Ref<CalloutItem> missionsContainer;
    Ref<CalloutItem> challengesContainer;

    static void GoToMenu() { AreaSwitch(PanelID::MainMenu, UI_Nav::NavIndexes::Home); }
    static void GoToIdle();
    static void GoToMissions() { AreaSwitch(PanelID::Missions, UI_Nav::NavIndexes::Missions); }
    static void GoToChallenges() { AreaSwitch(PanelID::Challenges, UI_Nav::NavIndexes::Challenges); }

private:
    void OnFirstFrame() override;
    void WhenEnabled() const;
    static bool AreaSwitch(PanelID panel, UI_Nav::NavIndexes tab);  // False when the player has left already.
};
