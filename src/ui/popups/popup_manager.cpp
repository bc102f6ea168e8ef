/*
 * Keeps a queue of requests and opens them one after another. ShowOrEnqueuePopup queues a request
 * and starts it at once if nothing is open; otherwise it waits until the open popup has played out
 * and calls ShowPendingPopups through its callback. All state sits in one Popups object held by
 * the World, so the static methods work from anywhere, and requests made before the popups are
 * registered simply wait.
 */
#include "ui/popups/popup_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "ui/popups/popup.h"
#include "ui/transition_states.h"

namespace {

using PopupState = PopupManager::PopupState;

struct Popups {
    Ref<PopupManager> manager;
    std::array<Ref<Popup>, popupSlotCount> registry;
    std::deque<PopupInfo> pending;
    Ref<Popup> active;
    PopupState state = PopupState::Idle;
    bool isInitialized = false;
    bool darkened = false;
};

Popups& State() { return World::Get<Popups>(); }

// Plays only on a change, so a second darkened popup does not restart the layer's animation. The
// manager must be set.
void SetDarkened(bool on) {
    const Ref<Animator> layer = State().manager->popupDarkenator;
    if (std::exchange(State().darkened, on) != on && layer)
        layer->Play(on ? TransitionStates::on : TransitionStates::off);
}

void ShowPendingPopups() {
    Popups& popups = State();
    // Requests for unregistered popups are dropped here, as one at the front would block those
    // behind it.
    while (!popups.pending.empty() && !PopupManager::GetPopup(popups.pending.front().popupID)) {
        Log::Error("Popup: {} is not in the scene", popups.pending.front().popupID);
        popups.pending.pop_front();
    }
    if (popups.pending.empty()) {
        popups.state = PopupState::Idle;
        // The request that the layer stayed on for may have been withdrawn since.
        return SetDarkened(false);
    }

    // Taken off the queue before it opens, so that requests made by its subscribers see only what
    // is still waiting.
    const PopupInfo info = std::move(popups.pending.front());
    popups.pending.pop_front();
    popups.state = PopupState::PopupOpen;
    // Active before it opens, so that it can cancel itself from its enabled event.
    Popup& popup = *(popups.active = PopupManager::GetPopup(info.popupID));
    popup.TransitionPopupOn(info, ShowPendingPopups);
    // The request's own setting overrides the popup's. A popup that has cancelled itself while
    // opening does not darken the screen.
    if (popup.IsActive() && info.showDarkenator.value_or(popup.showDarkenator)) SetDarkened(true);
}

}  // namespace

void PopupManager::OnCreate() {
    Popups& popups = State();
    if (popups.manager) return;
    // Requests queued before this manager existed are carried over; everything else starts afresh.
    popups = {.manager = this, .pending = std::move(popups.pending)};
}

void PopupManager::OnFirstFrame() {
    if (State().manager != this) return;
    if (popupDarkenator) {
        popupDarkenator->GetNode().SetActive(true);
    } else {
        Log::Info("Generic Popup Darkenator not in Use!");
    }
    // On failure isInitialized stays false, so later requests are queued but not shown.
    if (!RegisterPopups()) return;

    for (const Ref<Popup>& popup : State().registry) {
        if (popup) popup->InitPopup();
    }
    State().isInitialized = true;
    ShowPendingPopups();
}

bool PopupManager::RegisterPopups() const {
    const auto found = GetNode().FindAllBelow<Popup>(Search::IncludeHidden);
    for (const Ref<Popup>& popup : found) {
        Ref<Popup>& slot = State().registry.at(ToInt(popup->popupID));
        if (slot) {
            Log::Error("Another popup of the same ID {} is already Initisialised! Popup Manager Initialisation failed!",
                       popup->popupID);
            return false;
        }
        slot = popup;
    }
    return !found.empty();
}

void PopupManager::ShowOrEnqueuePopup(PopupInfo info, bool allowDuplicate) {
    const Popups& popups = State();
    // A popup that is on its way out counts as neither waiting nor active, so its id can be asked
    // for again.
    const bool isWaiting = std::ranges::count(popups.pending, info.popupID, &PopupInfo::popupID) > 0;
    if (!allowDuplicate && (isWaiting || IsPopupActive(info.popupID))) return;

    EnqueuePopup(std::move(info));
    if (popups.state == PopupState::Idle && popups.isInitialized && popups.manager) ShowPendingPopups();
}

void PopupManager::EnqueuePopup(PopupInfo info) { State().pending.push_back(std::move(info)); }

void PopupManager::CloseActivePopup() {
    // Cleared first, so a second call finds nothing to close. The state stays PopupOpen until the
    // popup has played out, which keeps the next one waiting.
    const Ref<Popup> popup = std::exchange(State().active, nullptr);
    if (!popup) return;
    popup->TransitionPopupOff();

    const auto& pending = State().pending;
    // The layer stays on for a waiting request unless that request turns it off, which saves a
    // fade out and in between two popups.
    if (pending.empty() || !pending.front().showDarkenator.value_or(true)) SetDarkened(false);
}

void PopupManager::CancelAllPopups() {
    // The queue goes first, so that closing finds nothing waiting and lifts the dark layer.
    ClearPendingPopups();
    CloseActivePopup();
}

void PopupManager::ClearPendingPopups() { State().pending.clear(); }

bool PopupManager::AndroidBackButton() {
    if (!PopupActive()) return false;
    CloseActivePopup();
    Input::Instance().UseUp(Key::Back);
    return true;
}

bool PopupManager::PopupActive() { return static_cast<bool>(State().active); }

bool PopupManager::IsPopupActive(PopupIDs id) { return PopupActive() && State().active->popupID == id; }

PopupState PopupManager::CurrentPopupState() { return State().state; }

Ref<Popup> PopupManager::CurrentActivePopup() { return State().active; }

// Null both for an id outside the registry and for one that has no popup in the scene.
Ref<Popup> PopupManager::GetPopup(PopupIDs id) {
    return HasIndex(State().registry, ToInt(id)) ? State().registry[ToInt(id)] : nullptr;
}
