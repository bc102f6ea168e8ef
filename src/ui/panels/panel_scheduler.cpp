/*
 * Decides when panels open and close. A request is queued and Run acts on it by phase: closings go
 * first, and openings start when the count of awaited closings reaches zero or when the panels now
 * opening have arrived. Panels report back through OnOpened and OnClosed, which move the phase on.
 * Subscribers can call back in during a step, so unfinishedSteps keeps nested completions from
 * moving the phase, and starting holds back a request for a panel whose transition is about to
 * begin.
 */
#include "ui/panels/panel_scheduler.h"

#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/world.h"
#include "ui/panels/panel.h"

namespace {

void AppendOnce(PanelManager::Queue& queue, PanelID id) {
    if (!Includes(queue, id)) queue.push_back(id);
}

}  // namespace

PanelScheduler& PanelScheduler::Instance() { return World::Get<PanelScheduler>(); }

Panel& PanelScheduler::Require(PanelID id) const {
    const Ref<Panel> panel = PanelManager::GetPanel(id);
    if (!panel) throw std::logic_error(fmt::format("Panel '{}' not found in the hierarchy", id));
    return *panel;
}

bool PanelScheduler::IsQueuedToOpen(PanelID id) const { return Includes(pendingEnableRequests, id); }

bool PanelScheduler::IsQueuedToClose(PanelID id) const { return Includes(pendingDisableRequests, id); }

void PanelScheduler::RequestOpening(PanelID id, bool instant, bool skipTransition, bool discountClosing) {
    const Panel& panel = Require(id);
    if (HoldBack(id, [this, id, instant, discountClosing] { RequestOpening(id, instant, false, discountClosing); }))
        return;

    // A closing that is withdrawn or overtaken does not report to OnClosed, so it is taken off the
    // count here. With two closings playing, asking for one of those panels again turns 2 into 1;
    // the other's end then gives 0, and the openings start.
    if (EraseFirst(pendingDisableRequests, id) || (discountClosing && panel.IsClosing())) --disablesAwaitingCompletion;
    if (panel.IsActive() || (!instant && IsQueuedToOpen(id))) return;

    QueueWithCompanions(id, pendingDisableRequests, pendingEnableRequests);
    if (!instant) panel.WillOpen();
    if (!skipTransition) Run(instant);
}

void PanelScheduler::RequestClosing(PanelID id, bool instant, bool skipTransition) {
    const Panel& panel = Require(id);
    if (HoldBack(id, [this, id, instant] { RequestClosing(id, instant, false); })) return;

    // Comes before the return below, so that a panel queued to open but not yet open is withdrawn
    // too.
    ForgetOpening(id);
    if (!panel.IsActive() || (!instant && IsQueuedToClose(id))) return;

    AppendOnce(pendingDisableRequests, id);
    if (!skipTransition) Run(instant);
}

// Companions are taken one level deep: their own lists are not followed. Those already in the
// wanted state are left out.
void PanelScheduler::QueueWithCompanions(PanelID id, Queue& disables, Queue& enables) const {
    const Panel& panel = Require(id);
    // A wrong list must throw before anything is queued.
    for (const PanelID companion : panel.panelsToShow) Require(companion);
    for (const PanelID companion : panel.panelsNotToShow) Require(companion);

    AppendOnce(enables, id);
    for (const PanelID companion : panel.panelsToShow) {
        if (!Require(companion).IsActive()) AppendOnce(enables, companion);
    }
    for (const PanelID companion : panel.panelsNotToShow) {
        if (Require(companion).IsActive()) AppendOnce(disables, companion);
    }
}

void PanelScheduler::ReplaceQueues(const Queue* disables, const Queue* enables) {
    if (disables) pendingDisableRequests = *disables;
    if (enables) {
        pendingEnableRequests = *enables;
        // This noted openings that were waiting behind others, and the new queue replaces them.
        pendingPostEnableRequests.clear();
    }
}

void PanelScheduler::Reset() {
    navigationHistory.clear();
    moments = {};
    pendingDisableRequests.clear();
    pendingEnableRequests.clear();
    pendingPostEnableRequests.clear();
    currentEnablingPanels.clear();
    disablesAwaitingCompletion = 0;
}

void PanelScheduler::Run(bool instant) {
    if (instant) {
        RunInstantly();
    } else {
        RunAnimated();
    }
    Settle();
}

// Queued closings start at once, and the openings stay queued for OnClosed. While panels are
// opening, the queue is noted so that OnOpened runs it later. In phase Disable with no new closing
// nothing is done here, because OnClosed or Settle goes on from there.
void PanelScheduler::RunAnimated() {
    if (!pendingDisableRequests.empty()) {
        phase = Phase::Disable;
        StartQueuedClosings(false);
    } else if (phase == Phase::Enable) {
        pendingPostEnableRequests = pendingEnableRequests;
    } else if (phase == Phase::Idle) {
        ProceedToOpenings();
    }
}

void PanelScheduler::RunInstantly() {
    // An instant transition completes inside its own call. This count stops OnOpened and OnClosed
    // from moving the phase between the two batches.
    ++unfinishedSteps;
    StartQueuedClosings(true);
    phase = Phase::Enable;
    StartQueuedOpenings(true);
    --unfinishedSteps;

    // Subscribers may have started transitions of their own, so the phase follows what is playing now.
    if (AnyPanelIsClosing()) {
        phase = Phase::Disable;
    } else {
        phase = currentEnablingPanels.empty() ? Phase::Idle : Phase::Enable;
    }
}

// What a subscriber queues meanwhile waits for the next turn, and what it withdraws is left out.
void PanelScheduler::StartQueuedOpenings(bool instant) {
    const Queue batch = pendingEnableRequests;
    for (const PanelID id : batch) {
        if (IsQueuedToOpen(id)) TransitionOn(id, instant);
    }
}

void PanelScheduler::StartQueuedClosings(bool instant) {
    // A copy, since the loop and the subscribers change the queue.
    const Queue batch = pendingDisableRequests;
    disablesAwaitingCompletion = Count(batch);
    for (const PanelID id : batch) {
        // If a subscriber has asked for the panel again, its closing is gone from the queue and
        // RequestOpening has already counted it off.
        if (EraseFirst(pendingDisableRequests, id) && Require(id).IsActive()) TransitionOff(id, instant);
    }
}

void PanelScheduler::ForgetOpening(PanelID id) {
    EraseFirst(pendingEnableRequests, id);
    EraseFirst(pendingPostEnableRequests, id);
}

void PanelScheduler::TransitionOn(PanelID id, bool instant) {
    Panel& panel = Require(id);
    ForgetOpening(id);
    if (HoldBack(id, [this, id, instant] { RequestOpening(id, instant, false); }) || panel.IsActive()) return;

    currentEnablingPanels.insert(id);
    Announce(id, moments[ToInt(id)].preEnable, [&] {
        // When instant, OnOpened runs inside this call, so postEnable subscribers run before this
        // panel is added to the history.
        panel.TransitionPanelOn(instant, [this, id] { OnOpened(id); });
        if (panel.addToNavigationHistory) PanelManager::AddToNavigationHistory(id);
    });
}

void PanelScheduler::TransitionOff(PanelID id, bool instant) {
    Panel& panel = Require(id);
    EraseFirst(pendingDisableRequests, id);
    // Tests for closing, not for open, so that OpenInitialPanels can switch off a panel that was
    // not open.
    if (HoldBack(id, [this, id, instant] { RequestClosing(id, instant, false); }) || panel.IsClosing()) return;

    // An overtaken opening does not complete, so it is removed here, or Settle would go on waiting
    // for it.
    currentEnablingPanels.erase(id);
    if (panel.leavesHistoryOnClose) std::erase(navigationHistory, id);
    Announce(id, moments[ToInt(id)].preDisable,
             [&] { panel.TransitionPanelOff(instant, [this, id] { OnClosed(id); }); });
}

void PanelScheduler::OnOpened(PanelID id) {
    currentEnablingPanels.erase(id);
    ++unfinishedSteps;
    Raise(moments[ToInt(id)].postEnable);
    --unfinishedSteps;

    const bool closingsComeFirst = phase == Phase::Disable && AnyPanelIsClosing();
    if (unfinishedSteps > 0 || !currentEnablingPanels.empty() || closingsComeFirst) return;
    phase = Phase::Idle;
    if (!std::exchange(pendingPostEnableRequests, {}).empty()) RunAnimated();
    Settle();
}

void PanelScheduler::OnClosed(PanelID id) {
    if (!initialised) return;
    // Before the subscribers, who may start closings that are then the ones to wait for.
    if (disablesAwaitingCompletion > 0) --disablesAwaitingCompletion;
    ++unfinishedSteps;
    Raise(moments[ToInt(id)].postDisable);
    --unfinishedSteps;

    if (unfinishedSteps == 0 && phase == Phase::Disable && disablesAwaitingCompletion <= 0) ProceedToOpenings();
    Settle();
}

// With nothing playing there is nothing to wait for, whatever the phase and the count say.
void PanelScheduler::Settle() {
    if (unfinishedSteps > 0 || !currentEnablingPanels.empty() || AnyPanelIsClosing()) return;
    ProceedToOpenings();
    // The queue held only panels that were open already.
    if (currentEnablingPanels.empty() && !AnyPanelIsClosing()) phase = Phase::Idle;
}

void PanelScheduler::ProceedToOpenings() {
    if (MasterManager::Quitting()) return;
    // Set before the openings start, since requests made by their subscribers are judged by the
    // phase.
    phase = pendingEnableRequests.empty() ? Phase::Idle : Phase::Enable;
    StartQueuedOpenings(false);
}

bool PanelScheduler::AnyPanelIsClosing() const {
    return std::ranges::any_of(panels, [](const Ref<Panel>& panel) { return panel && panel->IsClosing(); });
}

// Tells the subscribers, then starts the transition. In between the panel still looks as it did, so a request for that
// very panel would be misjudged; it is made once the transition has begun.
void PanelScheduler::Announce(PanelID id, const Event<>& moment, const Action& start) {
    // The empty entry marks the panel as starting, which is what HoldBack looks for.
    starting[id] = nullptr;
    ++unfinishedSteps;
    Raise(moment);
    World::Current().Guard("a panel's transition", start);
    --unfinishedSteps;
    // Taken out of the map before it is called, or HoldBack would store the request again instead
    // of letting it run.
    if (const Action request = starting.extract(id).mapped()) request();
}

bool PanelScheduler::HoldBack(PanelID id, Action request) {
    const auto found = starting.find(id);
    if (found == starting.end()) return false;
    // The latest request wins. If a preEnable subscriber of Store asks to close Store, the closing
    // waits until the opening has begun, then finds the panel active and closes it.
    found->second = std::move(request);
    return true;
}

// A screen that throws must not leave every other screen waiting for it.
void PanelScheduler::Raise(const Event<>& moment) {
    if (!MasterManager::Quitting()) World::Current().Guard("a panel's subscriber", moment);
}
