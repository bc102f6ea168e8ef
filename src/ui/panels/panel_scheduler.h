#pragma once

#include <array>
#include <map>
#include <set>

#include "ui/panels/panel_manager.h"

// The panel manager's working parts: the registry, the queues, and the rules for what may start when.
//
// Whatever subscribers ask for from inside a transition, no request is lost, a withdrawn one stays withdrawn, each
// subscriber hears of a transition once, and the queues never wait for something that is not playing.
class PanelScheduler {
public:
    using Phase = PanelManager::TransitionState;
    using Queue = PanelManager::Queue;

    struct Moments {
        Event<> preEnable;
        Event<> postEnable;
        Event<> preDisable;
        Event<> postDisable;
    };

    static PanelScheduler& Instance();

    Ref<PanelManager> manager;
    std::array<Ref<Panel>, panelSlotCount> panels;
    std::array<Moments, panelSlotCount> moments;
    std::vector<PanelID> navigationHistory;
    Phase phase = Phase::Idle;
    bool initialised = false;

    Panel& Require(PanelID id) const;
    bool IsQueuedToOpen(PanelID id) const;
    bool IsQueuedToClose(PanelID id) const;

    // `discountClosing`: a closing that is playing is no longer waited for, since the panel will open once it ends.
    void RequestOpening(PanelID id, bool instant, bool skipTransition, bool discountClosing = true);
    void RequestClosing(PanelID id, bool instant, bool skipTransition);
    // Adds the panel to the openings, and the panels that open and close along with it.
    void QueueWithCompanions(PanelID id, Queue& disables, Queue& enables) const;
    void ReplaceQueues(const Queue* disables, const Queue* enables);
    void Run(bool instant);
    void Reset();

    // These start a transition whatever is queued or playing.
    void TransitionOn(PanelID id, bool instant);
    void TransitionOff(PanelID id, bool instant);

private:
    void RunAnimated();
    void RunInstantly();
    void StartQueuedOpenings(bool instant);
    void StartQueuedClosings(bool instant);
    void ForgetOpening(PanelID id);

    void OnOpened(PanelID id);
    void OnClosed(PanelID id);
    void Settle();
    void ProceedToOpenings();
    bool AnyPanelIsClosing() const;

    void Announce(PanelID id, const Event<>& moment, const Action& start);
    bool HoldBack(PanelID id, Action request);
    static void Raise(const Event<>& moment);

    Queue pendingDisableRequests;
    Queue pendingEnableRequests;
    Queue pendingPostEnableRequests;  // Those of the queued openings that wait for other openings to end.
    std::set<PanelID> currentEnablingPanels;
    int disablesAwaitingCompletion = 0;

    // The panels whose transition is just being started, each with the latest request made for it meanwhile.
    std::map<PanelID, Action> starting;
    // Steps under way that look at the queues themselves when they end.
    int unfinishedSteps = 0;
};
