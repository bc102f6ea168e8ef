#pragma once

#include "engine/scene/component.h"
#include "ui/popups/popup_info.h"

class Animator;
class Popup;

// Shows the game's dialogs one at a time, in the order they were asked for, over a layer that darkens the screen.
class PopupManager final : public Component {
public:
    enum class PopupState { Idle, PopupOpen };

    Ref<Animator> popupDarkenator;

    // Without `allowDuplicate` the request is dropped when the same popup is open or waiting.
    static void ShowOrEnqueuePopup(PopupInfo info, bool allowDuplicate = true);
    static void EnqueuePopup(PopupInfo info);
    static void CloseActivePopup();
    // What a popup's buttons do when the request gives them nothing else: both close the open popup.
    static void DefaultConfirmedCallback() { CloseActivePopup(); }
    static void DefaultCancelledCallback() { CloseActivePopup(); }
    static void CancelAllPopups();
    static void ClearPendingPopups();
    // Closes the open popup without running any of its actions, and uses the press up. False when none is open.
    static bool AndroidBackButton();

    // A popup is active until it is told to close; the state stays PopupOpen until it has gone.
    static bool PopupActive();
    static bool IsPopupActive(PopupIDs id);
    static PopupState CurrentPopupState();
    static Ref<Popup> CurrentActivePopup();
    static Ref<Popup> GetPopup(PopupIDs id);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // After the panels, and before anything that could ask for a popup.
    int FirstFramePriority() const override { return 200; }

    bool RegisterPopups() const;
};
