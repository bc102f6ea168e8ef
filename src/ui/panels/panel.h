#pragma once

#include "ui/panels/panel_id.h"
#include "ui/ui_entity.h"

// A screen or an overlay. The behaviour that runs it sits on the same node, and asks PanelManager to open and close it.
class Panel final : public UIEntity {
public:
    explicit Panel(PanelID id) : panelID(id) {}

    const PanelID panelID;
    bool addToNavigationHistory = true;
    // For an overlay: however it closes, the back key then belongs to the screen beneath.
    bool leavesHistoryOnClose = false;
    bool allowAndroidBackButton = true;
    // With a listener, the back key raises this instead of returning to the screen before.
    Event<> onAndroidBackButton;
    // Opened, and closed, whenever this panel opens.
    std::vector<PanelID> panelsToShow;
    std::vector<PanelID> panelsNotToShow;
    // Sets the triggers "On" and "Off" instead of playing those states.
    bool usesAnimationTriggers = false;

    bool IsOpening() const { return currentTransitionState == TransitionState::Enable; }
    bool IsClosing() const { return currentTransitionState == TransitionState::Disable; }

    // For the manager. A transition that is overtaken by the opposite one never completes.
    void TransitionPanelOn(bool instant, Action completeCallback);
    void TransitionPanelOff(bool instant, Action completeCallback);

private:
    enum class TransitionState { Idle, Enable, Disable };

    void OnStateExit(std::string_view state) override;
    void Animate(std::string_view state, bool instant);
    void TransitionOffComplete();
    void Complete();

    TransitionState currentTransitionState = TransitionState::Idle;
    Action transitionCompleteCallback;
};
