/*
 * Assembles whole panels, popups and screen-wide layers, and connects the pieces of a popup to it.
 * AddLayer makes a node with its own canvas and raycaster, AddEntity puts the shared animation
 * states on it, and AddPanel and AddPopup then add the Panel or Popup. The popup pieces look up
 * that Popup while they are being built, so they must be laid below a node that AddPopup has
 * already returned. Their build order also sets the order of the popup's buttons.
 */
#include "ui/kit/entities.h"

#include "engine/animation/animator.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/widget.h"
#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"
#include "ui/kit/pictures.h"
#include "ui/layers/fullscreen_blocker.h"
#include "ui/layers/fullscreen_transition.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace kit {

namespace {

Node& AddEntity(Node& parent, std::string name, int canvasOrder, std::string_view moreAnimation) {
    const std::string states = "animations/ui/entity.anim";
    Node& node = AddLayer(parent, name, canvasOrder);
    // BuildOn keeps the node's name, so the name given here only labels parsed animation text.
    // Extra animation is put after an include of the shared states, and the space in that text
    // makes Animate parse it instead of loading a file.
    Element(std::move(name))
        .Animate(moreAnimation.empty() ? states : fmt::format("include {}\n{}", states, moreAnimation))
        .BuildOn(node);
    return node;
}

// Dereferences the result, so there must be a Popup above the node.
Popup& PopupAbove(const Node& node) { return *node.FindAbove<Popup>(); }

}  // namespace

Node& AddLayer(Node& parent, std::string name, int canvasOrder, const Elements& pieces) {
    Node& node = Widget::Create(parent, std::move(name)).GetNode();
    node.Add<Canvas>().SetOrder(canvasOrder);
    node.Add<Raycaster>();
    Lay(node, pieces);
    return node;
}

Panel& AddPanel(Node& parent, PanelID id, std::string_view moreAnimation) {
    return AddEntity(parent, EnumName(id), order::panels, moreAnimation).Add<Panel>(id);
}

Popup& AddPopup(Node& parent, PopupIDs id, std::string_view moreAnimation) {
    Node& node = AddEntity(parent, EnumName(id), order::popups, moreAnimation);
    Widget::Of(node).SetBlocksTouches();
    return node.Add<Popup>(id);
}

Panel& PanelOf(const Component& screen) { return *screen.GetNode().FindAbove<Panel>(); }
Popup& PopupOf(const Component& screen) { return PopupAbove(screen.GetNode()); }

void MakeOverlay(const Component& screen, Action onBackKey) {
    Panel& panel = PanelOf(screen);
    panel.leavesHistoryOnClose = true;
    // Has to be read before the action is moved away on the next line. An empty action turns the
    // back button off.
    panel.allowAndroidBackButton = onBackKey != nullptr;
    panel.onAndroidBackButton.Subscribe(&screen, std::move(onBackKey));
}

Element PopupDialog(Elements body, Color color) {
    // This step runs after Dialog's own, so the ribbon is already there. The path depends on the
    // names that Ribbon gives itself and its title.
    return Dialog(LocIDs::None, std::move(body), color).Do([](Node& node) {
        PopupAbove(node).titleText = node.FindChild("Ribbon/Title")->Get<UILocLabelBase>();
    });
}

Element PopupBody() {
    return Body(LocIDs::None).Named("Body").Do([](Node& node) {
        PopupAbove(node).bodyText = node.Get<UILocLabelBase>();
    });
}

Element PopupImage(float size) {
    return Icon("", size).Named("Image").Do([](Node& node) { PopupAbove(node).popupImage = node.Get<Image>(); });
}

Element AsPopupButton(Element button) {
    // Each build appends an entry, so the buttons must be built in the order in which they should
    // take the actions.
    return button.Do([](Node& node) { PopupAbove(node).popupButtonInfo.push_back({node.Get<::Button>()}); });
}

Element PopupButton(std::string name, LocIDs words, Color color, bool hiddenWithoutAction) {
    return AsPopupButton(Button(std::move(name), words, color)).Do([hiddenWithoutAction](Node& node) {
        // The step queued by AsPopupButton has just run on this node, so the last entry is this
        // button's.
        Popup::PopupButtonInfo& info = PopupAbove(node).popupButtonInfo.back();
        info.buttonText = node.FindBelow<UILocLabelBase>();
        if (hiddenWithoutAction) info.behaviourWhenNull = Popup::NullActionBehaviours::ButtonTurnsOff;
    });
}

Animator& AddDarkening(Node& parent) {
    Node& node = AddEntity(parent, "Darkening", order::darkening, {});
    // The open popup is what stops touches.
    node.Get<Raycaster>()->SetEnabled(false);
    Shade().Build(node);
    // The Animate step in AddEntity put the animator there.
    return *node.Get<Animator>();
}

void AddFullscreenLayers(Node& parent) {
    const BuildScope scope;
    Node& fadeLayer = AddLayer(parent, "Fade", order::fade);
    // Added before the cover is built, because the Binds below point at its fields.
    auto& fade = fadeLayer.Add<FullscreenTransition>();
    // Alpha comes before the Binds so that its AlphaGroup exists when they search the node.
    Solid(ink).Blocks().Alpha(0.0f).Bind(fade.canvasGroup).Bind(fade.transitionScreen).Build(fadeLayer);
    fade.canvas = fadeLayer.Get<Canvas>();
    // Both canvases start disabled, so neither layer shows until its behaviour is used.
    fade.canvas->SetEnabled(false);

    const Element spinner = Icon("reroll", 160.0f).Animate("animations/ui/busy.anim");
    // The shade is listed first, which makes the spinner the later sibling.
    Node& blockerLayer = AddLayer(parent, "Blocker", order::blocker, {Shade(0.5f), spinner});
    auto& blocker = blockerLayer.Add<FullscreenBlocker>();
    blocker.canvas = blockerLayer.Get<Canvas>();
    blocker.canvas->SetEnabled(false);
}

}  // namespace kit
