#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "ui/panels/panel_id.h"

class Panel;

// Opens and closes the game's screens, in order: a panel that is asked for while others are leaving, or still arriving,
// waits for them. It also remembers the way the player came, for the back key.
//
// Subscribers run inside the manager's own steps and may make further requests. A request that names a panel which the
// scene lacks throws.
class PanelManager final : public Component {
public:
    enum class TransitionState { Idle, Disable, Enable };
    using Queue = std::deque<PanelID>;

    std::vector<PanelID> initialPanels;
    // Opens at start when there are no initial panels, and stands in for a screen that is not in the history.
    PanelID fallbackPanel = PanelID::MainMenu;
    bool dontShowAnyInitial = false;

    // Requests. With `skipTransition` the request is only queued, for a later one to run.

    static void EnablePanel(PanelID panel, bool instant = false, bool skipTransition = false);
    static void DisablePanel(PanelID panel, bool instant = false, bool skipTransition = false);
    static void SwitchToScreen(PanelID from, PanelID to);
    static void TransitionMultiple(const std::vector<PanelID>& disables, const std::vector<PanelID>& enables);
    static void EnableMultiple(const std::vector<PanelID>& panels);
    static void DisableMultiple(const std::vector<PanelID>& panels);
    static void DisableAllPanels();
    // Runs what is queued. A queue that is given replaces the manager's.
    static void TransitionAll(bool instant, const Queue* disableRequests = nullptr,
                              const Queue* enableRequests = nullptr);

    // The four moments of a panel. A subscription ends with its owner.

    static void SubscribePreEnable(PanelID panel, const RefTarget* owner, Action callback);
    static void SubscribePostEnable(PanelID panel, const RefTarget* owner, Action callback);
    static void SubscribePreDisable(PanelID panel, const RefTarget* owner, Action callback);
    static void SubscribeOnDisable(PanelID panel, const RefTarget* owner, Action callback);

    // Questions. All answer false for a panel that is not registered.

    static bool IsPanelEnabled(PanelID panel);  // From the start of its opening to the start of its closing.
    static bool IsPanelEnabling(PanelID panel);
    static bool IsPanelDisabling(PanelID panel);
    static bool IsPanelPendingEnable(PanelID panel);
    static bool IsPanelEnabledCheckAll(PanelID panel);  // Open, or on its way there.
    static bool PanelExists(PanelID panel);
    static Ref<Panel> GetPanel(PanelID panel);
    static TransitionState CurrentTransitionState();
    static bool Initialised();

    // Navigation

    static void AddToNavigationHistory(PanelID panel);
    static void ClearNavigationHistory();
    static void CreateNavHistoryFromPanel(PanelID panel);
    static const std::vector<PanelID>& NavigationHistory();  // The current screen is last.
    static PanelID PreviousNavigationPanel();                // Throws when the history is empty.
    static void NavigateBack();
    static void ReturnToScreen(PanelID panel);
    // Hands a press of the back key to the current screen. False when there is none, or it does not take the key.
    static bool AndroidBackButton();

    // Runs a routine for a caller that has no node of its own.
    static RoutineHandle StartNewCoroutine(Routine routine);
    // Forgets the history, the subscriptions and the queues, before the game scene is loaded again.
    static void ClearStaticValues();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Before everything else: closed screens must be switched off before their own first frame.
    int FirstFramePriority() const override { return 300; }

    bool RegisterPanels() const;
    void OpenInitialPanels() const;
};
