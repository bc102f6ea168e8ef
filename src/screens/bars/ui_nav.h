#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/panels/panel_id.h"

class Animator;

// The five tabs along the bottom of the menus.
class UI_Nav final : public Component {
public:
    enum class NavIndexes { Store, Collection, Home, Challenges, Missions };

    std::vector<Ref<Animator>> buttonAnimators;  // By NavIndexes.
    NavIndexes startingIndex = NavIndexes::Home;
    Ref<Node> challengesLocked;
    Ref<Node> challengesUnlocked;

    // What a tap on a tab does: leaves whichever screen is above the bar for the tab's own.
    void GoTo(NavIndexes tab);

    // Lights a tab. With `suppressOnNextEnable` it stays lit when the bar next opens.
    void PressNavIcon(NavIndexes indexPressed, bool suppressOnNextEnable);
    void UpdateAnimators(NavIndexes indexPressed);
    PanelID GetCurrentlyActivePanel() const;

    void WhenEnabled();

private:
    void OnFirstFrame() override;
    // While the bar shows, the screens of its tabs are a tap away, and their pictures are kept ready; a locked tab's is
    // not.
    static void KeepTabsReady(bool shown, bool challengesLocked);

    int currentIndex = -1;
    bool supressOnEnable = false;
};
