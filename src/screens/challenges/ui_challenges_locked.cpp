/*
 * Answers a click on the locked challenges tab with a popup, which may have to queue behind
 * others.
 */
#include "screens/challenges/ui_challenges_locked.h"

#include "ui/popups/popup_manager.h"

void UI_ChallengesLocked::OnClick() {
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::LockedChallenge,
                                      .titleLocID = LocIDs::Confirm_Yes,
                                      .bodyLocID = LocIDs::Popup_UnlockChallenges});
}
