/*
 * Applies a request to a dialog, plays it in, and reports back once it has played out.
 * TransitionPopupOn fills in texts, buttons and picture before the opening animation starts. A
 * button press runs its action and then asks PopupManager to close, which comes back as
 * TransitionPopupOff. The closing ends in OnStateExit, which hides the popup and runs the callback
 * that lets the manager show the next one.
 */
#include "ui/popups/popup.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup_manager.h"
#include "ui/transition_states.h"

namespace {

// The id wins over the literal text. With neither, the label's node is hidden, and a later request
// that has text shows it again.
void ShowText(UILocLabelBase& label, LocIDs id, const std::vector<std::string>& substitutes,
              const std::string& literal) {
    if (id != LocIDs::None) {
        label.SetNewLocID(id, substitutes);
    } else {
        label.SetTextDirectly(literal);
    }
    label.GetNode().SetActive(id != LocIDs::None || !literal.empty());
}

}  // namespace

void Popup::InitPopup() {
    InitEntity();
    for (const PopupButtonInfo& info : popupButtonInfo) {
        if (info.buttonText) info.buttonText->isTranslated = true;
    }
    // The closed pose is set first, because ToggleEntityElements then disables the animator.
    PlayState(TransitionStates::offIdle);
    ToggleEntityElements(false);
}

void Popup::TransitionPopupOn(const PopupInfo& info, Action popupDisabledCallback) {
    CheckForRequiredComponents();
    onPopupDisabledCallback = std::move(popupDisabledCallback);
    // Set before the subscribers run, so that a close made by one of them is still visible in the
    // check further down.
    isActive = true;
    ToggleEntityElements(true);

    AssignPopupText(info);
    AssignButtonEvents(info);
    AssignButtonTexts(info);
    AssignImage(info);
    World::Current().Guard("a popup's subscriber", onPopupEnabledCallback);

    if (isActive) {
        PlayState(TransitionStates::on);
    } else {
        // It has cancelled itself. The player never saw it, so there is nothing to fade out.
        PlayState(TransitionStates::off, 1.0f);
    }
}

void Popup::TransitionPopupOff() {
    isActive = false;
    PlayState(TransitionStates::off);
}

void Popup::OnStateExit(std::string_view state) {
    if (state != TransitionStates::off || isActive) return;
    // Hiding has to come before the callback, which may open this same popup again for the next
    // request. The exchange empties the member first for the same reason: the reopening stores a
    // new callback there.
    ToggleEntityElements(false);
    if (const Action callback = std::exchange(onPopupDisabledCallback, nullptr)) callback();
}

// CloseActivePopup closes whichever popup is active, so without the check a popup that is already
// closed could close its successor.
void Popup::DefaultConfirmed() const {
    if (isActive) PopupManager::DefaultConfirmedCallback();
}

void Popup::DefaultCancelled() const {
    if (isActive) PopupManager::DefaultCancelledCallback();
}

void Popup::AssignPopupText(const PopupInfo& info) const {
    if (titleText) ShowText(*titleText, info.titleLocID, {}, info.popupTitleText);
    if (bodyText) ShowText(*bodyText, info.bodyLocID, info.subStrings, info.popupBodyText);
}

void Popup::AssignButtonEvents(const PopupInfo& info) const {
    const std::vector<Action>& actions = info.buttonCallbacks;
    const bool hasActions = std::ranges::any_of(actions, [](const Action& action) { return action != nullptr; });
    if (!actions.empty() && !hasActions) {
        Log::Error(
            "Popup: {} has been given all null actions. Ensure at least one action is valid or have no actions at all!",
            popupID);
    } else if (actions.size() > popupButtonInfo.size()) {
        Log::Error("Popup: {} has too many actions for assigned buttons. Ensure you have Buttons to assign to!",
                   popupID);
    }

    // Goes by the buttons, not the actions, so surplus actions are ignored. With two buttons and
    // the actions {Quit, nullptr}, the first is shown and runs Quit; the second only closes, and
    // is hidden if it is marked ButtonTurnsOff.
    for (int i = 0; i < Count(popupButtonInfo); ++i) {
        const PopupButtonInfo& slot = popupButtonInfo[i];
        const Action action = HasIndex(actions, i) ? actions[i] : nullptr;
        BindButton(*slot.button, action);
        if (hasActions)
            slot.button->GetNode().SetActive(action || slot.behaviourWhenNull == NullActionBehaviours::ButtonStaysOn);
    }
}

void Popup::BindButton(Button& button, Action action) const {
    // Drops the action of the previous request, which would otherwise run along with the new one.
    button.onClick.Clear();
    button.onClick.Subscribe(this, [this, action = std::move(action)] {
        // The buttons are still on screen while the popup leaves, and a second tap must not pay a reward twice.
        if (!isActive) return;
        if (action) World::Current().Guard("a popup's action", action);
        // Does nothing if the action has already closed the popup. A popup that the action asked
        // for is only queued at this point, as the manager's state is still PopupOpen.
        DefaultCancelled();
    });
}

void Popup::AssignButtonTexts(const PopupInfo& info) const {
    // The usual OK is only offered: a popup without buttons has nowhere to put it, and that is no fault of the request.
    static const std::vector<LocIDs> usualTexts = {LocIDs::Confirm_Ok};
    const bool named = !info.buttonTexts.empty();
    const std::vector<LocIDs>& texts = named ? info.buttonTexts : usualTexts;
    // When every id is None the labels keep the texts they had.
    if (std::ranges::count(texts, LocIDs::None) == Count(texts)) {
        return Log::Info("Popup: {} has all empty LocID's. Ensure at least one LocID is valid!", popupID);
    }
    // Three named texts for two buttons set both labels, then log and stop at index 2. Buttons
    // beyond the end of the list keep their text.
    for (int i = 0; i < Count(texts); ++i) {
        if (!HasIndex(popupButtonInfo, i)) {
            if (named) {
                Log::Info(
                    "Popup: {} has too many LocID's for assigned button texts. Ensure you have texts to assign to!",
                    popupID);
            }
            return;
        }
        const Ref<UILocLabelBase> label = popupButtonInfo[i].buttonText;
        if (!label) continue;
        if (HasIndex(info.buttonSubStrings, i)) label->SetSubstituteStrings(info.buttonSubStrings[i], false);
        label->SetNewLocID(texts[i]);
    }
}

void Popup::AssignImage(const PopupInfo& info) const {
    if (!popupImage) return;
    // Without a picture the old sprite stays in place, but its node is hidden.
    if (info.popupImage) popupImage->sprite = info.popupImage;
    popupImage->GetNode().SetActive(static_cast<bool>(info.popupImage));
}
