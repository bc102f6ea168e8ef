#pragma once

#include "ui/popups/popup_ids.h"
#include "ui/ui_entity.h"

class Button;
class Image;
class UILocLabelBase;
struct PopupInfo;

// A dialog. Its layout is its own; its texts, picture and actions come with each request. Every one of its buttons
// runs its action, if it has one, and closes the dialog.
class Popup final : public UIEntity {
public:
    // What becomes of a button that a request with actions gives none.
    enum class NullActionBehaviours { ButtonStaysOn, ButtonTurnsOff };

    struct PopupButtonInfo {
        Ref<Button> button;
        Ref<UILocLabelBase> buttonText;  // Empty for a button without words.
        NullActionBehaviours behaviourWhenNull = NullActionBehaviours::ButtonStaysOn;
    };

    explicit Popup(PopupIDs id) : popupID(id) {}

    const PopupIDs popupID;
    bool showDarkenator = true;
    // Raised at each opening, once the request has been applied.
    Event<> onPopupEnabledCallback;
    // Any of these three may be empty.
    Ref<UILocLabelBase> titleText;
    Ref<UILocLabelBase> bodyText;
    Ref<Image> popupImage;
    // In the order in which a request's lists address them.
    std::vector<PopupButtonInfo> popupButtonInfo;

    // Both close this popup if it is open.
    void DefaultConfirmed() const;
    void DefaultCancelled() const;

    // For the manager.
    void InitPopup();
    void TransitionPopupOn(const PopupInfo& info, Action popupDisabledCallback);
    void TransitionPopupOff();

private:
    void OnStateExit(std::string_view state) override;

    void AssignPopupText(const PopupInfo& info) const;
    void AssignButtonEvents(const PopupInfo& info) const;
    void AssignButtonTexts(const PopupInfo& info) const;
    void AssignImage(const PopupInfo& info) const;
    void BindButton(Button& button, Action action) const;

    Action onPopupDisabledCallback;
};
