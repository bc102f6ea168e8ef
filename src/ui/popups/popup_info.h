#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/widgets/sprite.h"
#include "ui/localisation/loc_ids.h"
#include "ui/popups/popup_ids.h"

// A request for a dialog:
//
//     PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
//                                       .titleLocID = LocIDs::Quit,
//                                       .bodyLocID = LocIDs::Exit_The_Game,
//                                       .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
//                                       .buttonCallbacks = {Quit, nullptr}});
struct PopupInfo {
    PopupIDs popupID = PopupIDs::Default;
    LocIDs titleLocID = LocIDs::None;
    LocIDs bodyLocID = LocIDs::None;
    std::vector<std::string> subStrings;  // For the placeholders of the body.
    // Shown as they stand where no id is given. An empty one hides its label.
    std::string popupTitleText;
    std::string popupBodyText;
    Sprite popupImage;

    // These three go by the order of the popup's buttons. With no texts named, the first button, if the popup has
    // one, reads OK; with no actions, buttons only close.
    std::vector<LocIDs> buttonTexts;
    std::vector<Action> buttonCallbacks;
    std::vector<std::vector<std::string>> buttonSubStrings;

    std::optional<bool> showDarkenator;  // Left to the popup when not set.
};
