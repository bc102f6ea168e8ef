/*
 * Gives the game one way in to PanelScheduler, which holds the queues, the phase, the history and
 * the registered panels. At its first frame the manager fills the panel table, switches off what
 * should not be open and opens the rest. Later requests go to the scheduler's queues, and those
 * that name several panels are run together by TransitionAll. The history functions turn a step
 * back into such requests or into direct transitions.
 */
#include "ui/panels/panel_manager.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_scheduler.h"

namespace {

using Moments = PanelScheduler::Moments;

PanelScheduler& Scheduler() { return PanelScheduler::Instance(); }

void Subscribe(PanelID panel, Event<> Moments::*moment, std::string_view name, const RefTarget* owner,
               Action callback) {
    if (!callback) return Log::Error("The {} callback you tried to assign in Null!", name);
    (Scheduler().moments.at(ToInt(panel)).*moment).Subscribe(owner, std::move(callback));
}

}  // namespace

void PanelManager::OnCreate() {
    if (!Scheduler().manager) Scheduler().manager = this;
}

void PanelManager::OnFirstFrame() {
    if (Scheduler().manager == this && RegisterPanels()) OpenInitialPanels();
}

// Files the panels below this node, hidden ones too, by id. A duplicate id ends it with false: no
// initial panel opens, and initialised stays false.
bool PanelManager::RegisterPanels() const {
    Scheduler().panels = {};
    // The scene before this one may have ended in the middle of a transition.
    Scheduler().phase = TransitionState::Idle;
    // While this is false OnClosed returns early, so the instant closings at start raise no
    // postDisable and start no queued opening.
    Scheduler().initialised = false;
    for (const Ref<Panel>& panel : GetNode().FindAllBelow<Panel>(Search::IncludeHidden)) {
        Ref<Panel>& slot = Scheduler().panels.at(ToInt(panel->panelID));
        if (slot) {
            Log::Error("Another panel of the same ID {} is already Initisialised! Panel Manager Initialisation failed!",
                       panel->panelID);
            return false;
        }
        slot = panel;
    }
    return true;
}

void PanelManager::OpenInitialPanels() const {
    Queue initial;
    for (const Ref<Panel>& panel : Scheduler().panels) {
        if (!panel) continue;
        panel->InitEntity();
        const PanelID id = panel->panelID;
        if (initialPanels.empty() ? id == fallbackPanel : Includes(initialPanels, id)) {
            initial.push_back(id);
        } else {
            // Closed even if it was not open, so that its elements are switched off.
            Scheduler().TransitionOff(id, true);
        }
    }

    Queue disables;
    // A copy, since companions are appended to enables while the loop walks initial.
    Queue enables = initial;
    for (const PanelID id : initial) Scheduler().QueueWithCompanions(id, disables, enables);
    if (!dontShowAnyInitial) TransitionAll(false, &disables, &enables);
    Scheduler().initialised = true;
}

void PanelManager::EnablePanel(PanelID panel, bool instant, bool skipTransition) {
    Scheduler().RequestOpening(panel, instant, skipTransition);
}

void PanelManager::DisablePanel(PanelID panel, bool instant, bool skipTransition) {
    Scheduler().RequestClosing(panel, instant, skipTransition);
}

void PanelManager::SwitchToScreen(PanelID from, PanelID to) {
    // Both must exist before the phase changes, or a throw would leave it at Disable with nothing
    // to close.
    Scheduler().Require(from);
    Scheduler().Require(to);
    // So that the new screen also waits for a closing that is playing already.
    Scheduler().phase = TransitionState::Disable;
    // If the old screen is closing already, nothing new is queued to close and the new one waits
    // for OnClosed. If nothing is playing, Settle opens it at once.
    TransitionMultiple({from}, {to});
}

void PanelManager::TransitionMultiple(const std::vector<PanelID>& disables, const std::vector<PanelID>& enables) {
    // Closings are queued first. A panel that is open and named in both lists stays open, because
    // the request to open withdraws its closing.
    for (const PanelID panel : disables) DisablePanel(panel, false, true);
    for (const PanelID panel : enables) EnablePanel(panel, false, true);
    TransitionAll(false);
}

// Unlike EnablePanel, this keeps waiting for a closing of the same panel that is playing.
void PanelManager::EnableMultiple(const std::vector<PanelID>& panels) {
    for (const PanelID panel : panels) Scheduler().RequestOpening(panel, false, true, false);
    TransitionAll(false);
}

void PanelManager::DisableMultiple(const std::vector<PanelID>& panels) { TransitionMultiple(panels, {}); }

void PanelManager::DisableAllPanels() {
    std::vector<PanelID> open = EnumValues<PanelID>();
    // Drops ids with no panel, on which DisablePanel would throw. Panels still queued to open are
    // not open yet, so they keep their place and open afterwards.
    std::erase_if(open, std::not_fn(IsPanelEnabled));
    DisableMultiple(open);
}

void PanelManager::TransitionAll(bool instant, const Queue* disableRequests, const Queue* enableRequests) {
    Scheduler().ReplaceQueues(disableRequests, enableRequests);
    Scheduler().Run(instant);
}

void PanelManager::SubscribePreEnable(PanelID panel, const RefTarget* owner, Action callback) {
    Subscribe(panel, &Moments::preEnable, "Pre Enable", owner, std::move(callback));
}

void PanelManager::SubscribePostEnable(PanelID panel, const RefTarget* owner, Action callback) {
    Subscribe(panel, &Moments::postEnable, "Enable", owner, std::move(callback));
}

void PanelManager::SubscribePreDisable(PanelID panel, const RefTarget* owner, Action callback) {
    Subscribe(panel, &Moments::preDisable, "Pre Disable", owner, std::move(callback));
}

void PanelManager::SubscribeOnDisable(PanelID panel, const RefTarget* owner, Action callback) {
    Subscribe(panel, &Moments::postDisable, "Disable", owner, std::move(callback));
}

bool PanelManager::IsPanelEnabled(PanelID panel) { return PanelExists(panel) && GetPanel(panel)->IsActive(); }

bool PanelManager::IsPanelEnabling(PanelID panel) { return PanelExists(panel) && GetPanel(panel)->IsOpening(); }

bool PanelManager::IsPanelDisabling(PanelID panel) { return PanelExists(panel) && GetPanel(panel)->IsClosing(); }

bool PanelManager::IsPanelPendingEnable(PanelID panel) { return Scheduler().IsQueuedToOpen(panel); }

bool PanelManager::IsPanelEnabledCheckAll(PanelID panel) {
    return IsPanelEnabled(panel) || IsPanelPendingEnable(panel);
}

bool PanelManager::PanelExists(PanelID panel) { return static_cast<bool>(GetPanel(panel)); }

Ref<Panel> PanelManager::GetPanel(PanelID panel) {
    return HasIndex(Scheduler().panels, ToInt(panel)) ? Scheduler().panels[ToInt(panel)] : nullptr;
}

PanelManager::TransitionState PanelManager::CurrentTransitionState() { return Scheduler().phase; }

bool PanelManager::Initialised() { return Scheduler().initialised; }

void PanelManager::AddToNavigationHistory(PanelID panel) {
    auto& history = Scheduler().navigationHistory;
    // Leaves out a direct repeat, no more: MainMenu, Store, MainMenu stays three entries.
    if (history.empty() || history.back() != panel) history.push_back(panel);
}

void PanelManager::ClearNavigationHistory() { Scheduler().navigationHistory.clear(); }

void PanelManager::CreateNavHistoryFromPanel(PanelID panel) { Scheduler().navigationHistory = {panel}; }

const std::vector<PanelID>& PanelManager::NavigationHistory() { return Scheduler().navigationHistory; }

PanelID PanelManager::PreviousNavigationPanel() { return NavigationHistory().at(NavigationHistory().size() - 1); }

// From {MainMenu, Store, Upgrade}, with Store closed, both Upgrade and Store are popped. That
// leaves {MainMenu}, and Store is added again when it opens. A history of one entry stays as it
// is.
void PanelManager::NavigateBack() {
    auto& history = Scheduler().navigationHistory;
    if (history.size() < 2) return;
    const PanelID from = history.back();
    history.pop_back();
    const PanelID to = history.back();
    // A closed screen puts itself back when it opens.
    if (!IsPanelEnabled(to)) history.pop_back();
    SwitchToScreen(from, to);
}

// Unwinds the history down to the target and closes the open panels on the way. If the fallback is
// not in it either, the history is emptied before the target opens. The transitions start
// directly, so the target does not wait for those closings.
void PanelManager::ReturnToScreen(PanelID panel) {
    auto& history = Scheduler().navigationHistory;
    const PanelID target = Includes(history, panel) ? panel : Scheduler().manager->fallbackPanel;
    while (!history.empty() && history.back() != target) {
        const PanelID top = history.back();
        history.pop_back();
        if (IsPanelEnabled(top)) Scheduler().TransitionOff(top, false);
    }
    Scheduler().TransitionOn(target, false);
}

bool PanelManager::AndroidBackButton() {
    auto& history = Scheduler().navigationHistory;
    if (history.empty()) return false;
    const PanelID current = history.back();
    const Panel& panel = Scheduler().Require(current);
    if (!panel.allowAndroidBackButton) return false;
    if (!panel.onAndroidBackButton.HasListeners()) {
        // The key counts as taken even when there is no earlier screen to return to.
        NavigateBack();
        return true;
    }

    // Popped first, so that a listener sees the history as it will be once this panel has gone.
    history.pop_back();
    const std::vector<PanelID> beneath = history;
    panel.onAndroidBackButton();
    // With {MainMenu, Settings} and a listener that does nothing, the history is still {MainMenu}
    // and Settings is open and not queued to close, so it goes back on top. Had the listener
    // closed it, it would stay off.
    const bool ignored = history == beneath && panel.IsActive() && !Scheduler().IsQueuedToClose(current);
    if (ignored) history.push_back(current);
    return true;
}

RoutineHandle PanelManager::StartNewCoroutine(Routine routine) {
    return Scheduler().manager->StartRoutine(std::move(routine));
}

// The panel table, the phase and initialised are left to RegisterPanels.
void PanelManager::ClearStaticValues() { Scheduler().Reset(); }
