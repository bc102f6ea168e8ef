#pragma once

#include "ui/kit/element.h"
#include "ui/kit/palette.h"
#include "ui/kit/texts.h"
#include "ui/panels/panel.h"
#include "ui/popups/popup.h"

// Whole panels and popups: a node named after the id, with its canvas, its raycaster and the four animation states.
// `moreAnimation` is added to those states (docs/animation.md).
namespace kit {

Panel& AddPanel(Node& parent, PanelID id, std::string_view moreAnimation = {});
Popup& AddPopup(Node& parent, PopupIDs id, std::string_view moreAnimation = {});

// The same, with the behaviour that runs the screen.
template <class Behaviour>
Behaviour& AddPanel(Node& parent, PanelID id, std::string_view moreAnimation = {}) {
    return AddPanel(parent, id, moreAnimation).GetNode().Add<Behaviour>();
}
template <class Behaviour>
Behaviour& AddPopup(Node& parent, PopupIDs id, std::string_view moreAnimation = {}) {
    return AddPopup(parent, id, moreAnimation).GetNode().Add<Behaviour>();
}

Panel& PanelOf(const Component& screen);
Popup& PopupOf(const Component& screen);
// Makes a panel one that lies over a screen, and keeps the back key from that screen for as long as it is open.
void MakeOverlay(const Component& screen, Action onBackKey);

// The pieces of a popup that each request fills in. Buttons take the request's actions in the order they are laid out,
// and close the popup. The first one reads "OK" unless the request says otherwise.
Element PopupDialog(Elements body, Color color = sky);  // A Dialog under the request's title.
Element PopupBody();
Element PopupImage(float size = 280.0f);
Element PopupButton(std::string name, LocIDs words, Color color, bool hiddenWithoutAction = false);
// Makes any button the popup's next one. The request leaves its content alone.
Element AsPopupButton(Element button);

// The layer that darkens the screen behind popups, the fade and the blocker.
Animator& AddDarkening(Node& parent);
void AddFullscreenLayers(Node& parent);
// A canvas of its own, for what is neither a panel nor a popup.
Node& AddLayer(Node& parent, std::string name, int canvasOrder, const Elements& pieces = {});

}  // namespace kit
