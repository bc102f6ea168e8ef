/*
 * Builds tappable elements from a look and an action. The builders wrap their look in a child
 * called "Face" by way of Tappable, whose hook hands the finished node to AddButton; TapArea uses
 * the same hook without a face. AddButton picks the button component by whether the node sits
 * inside a popup, and DressFace then ties the face's pose and greyness to the button's state. The
 * node that takes the touch therefore never moves, while everything drawn on it does.
 */
#include "ui/kit/buttons.h"

#include "engine/audio/audio.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/popups/popup.h"
#include "ui/widgets/super_button.h"

namespace kit {

namespace {

constexpr float buttonHeight = 148.0f;
constexpr const char* clickSound = "UI_Click";

// The face is the child that moves, so that the area which takes the touch stays where the finger found it.
void ShowState(::Button& button, Widget& face, bool held) {
    // Starts from the resting pose each time, so letting go needs no step that undoes the press.
    // The disabled tint comes last and wins over the held one.
    Pose pose;
    if (held) {
        pose.scale = {0.97f, 0.92f, 1.0f};
        pose.offset.y = -4.0f;
        pose.tint = {0.9f, 0.9f, 0.93f};
    }
    if (!button.IsInteractable()) pose.tint = {0.86f, 0.84f, 0.92f};
    face.SetPose(pose);
}

// The leading :: names the widget class, since inside kit plain Button is the function that builds
// an element. The listeners keep references, so button and face must live as long as the
// subscriptions.
void DressFace(::Button& button, Widget& face) {
    button.onHeldChanged.Subscribe(&face, [&button, &face](bool held) { ShowState(button, face, held); });
    button.onInteractableChanged.Subscribe(&face, [&button, &face](bool interactable) {
        // Hidden images are included for pieces such as Toggle, whose part out of sight would
        // otherwise keep its colour and look enabled when it is shown.
        for (const Ref<Image>& image : face.GetNode().FindAllBelow<Image>(Search::IncludeHidden)) {
            image->grey = !interactable;
        }
        // Passing false also lifts a face that was held down when the button changed.
        ShowState(button, face, false);
    });
}

void AddButton(Node& node, const Action& action) {
    // The first child is taken as the face, so the hook must run on a node that already has its
    // children. A TapArea has none and goes without pose or animation.
    const Ref<Widget> face = node.Children().empty() ? nullptr : node.Children().front()->Get<Widget>();
    if (node.FindAbove<Popup>()) {
        ::Button& button = node.Add<::Button>();
        button.onClick.Subscribe(action);
        // The popup replaces the click listeners of its buttons at each opening.
        button.onHeldChanged.Subscribe([](bool held) {
            if (held) Audio::Play(clickSound);
        });
    } else {
        SuperButton& button = node.Add<SuperButton>();
        button.usesRealTime = true;
        button.transformToAnimate = face;
        button.animationType = face ? SuperButton::AnimationTypes::Scale : SuperButton::AnimationTypes::None;
        // Starts squeezed at 0.94, swells to 1.08 about 0.05 seconds in and settles at 1 when the
        // 0.14 seconds are over.
        button.animCurveScale = Curve({{0.0f, 0.94f}, {0.35f, 1.08f}, {1.0f, 1.0f}});
        button.animDuration = 0.14f;
        button.lockCooldownAfterAnim = 0.12f;
        button.disableType = SuperButton::DisableTypes::None;
        button.onAnimStart.Subscribe([] { Audio::Play(clickSound); });
        // On a panel the action waits for the animation to finish, while the click sounds at its
        // start. In a popup the action follows the click directly.
        button.onAnimFinish.Subscribe(action);
    }
    // Fetching the component as ::Button works for a SuperButton as well, so both branches share
    // the same dressing.
    if (face) DressFace(*node.Get<::Button>(), *face);
}

// Long words take two smaller lines.
Element Legend(Words words) { return Heading(std::move(words)).Wrap().Inset({0.0f, 10.0f}); }

// Lifted a little, to sit on the top of the button and not on its lip.
Element Emblem(std::string_view icon) {
    return Art(IconSprite(icon)).Named("Icon").Span({0.17f, 0.28f}, {0.83f, 0.88f});
}

Element ToggleLook(std::string name, Color color, std::string_view sign, bool on) {
    Element knob = Stretched(Shape("disc").Painted(cream)).Size(100.0f, 106.0f).Nudge(0.0f, -2.0f);
    Element mark = Icon(sign, 52.0f);
    // The coloured pill is inset 7 more than the dark one on each side, which leaves a dark rim 7
    // wide. The sign sits at the end that the knob leaves free.
    return Box({Stretched(Shape("pill")).Tint(ink).Inset({0.0f, 18.0f}),
                Stretched(Shape("pill")).Tint(color).Inset({7.0f, 25.0f}), on ? mark.Left(32.0f) : mark.Right(32.0f),
                on ? knob.Right() : knob.Left()})
        .Named(std::move(name));
}

}  // namespace

Element Tappable(std::string name, Element look, Action action) {
    // The face has to stay the first child: a piece put before it would be the one that moves.
    return Stack({Stack({std::move(look)}).Named("Face")})
        .Named(std::move(name))
        .Do([action = std::move(action)](Node& node) { AddButton(node, action); });
}

Element TapArea(std::string name, Action action) {
    // With no child there is no face, so it neither sinks nor turns grey, but it still clicks and
    // runs its action.
    return Element(std::move(name), [action = std::move(action)](Node& node) { AddButton(node, action); }).Float();
}

Element ButtonWith(std::string name, Elements row, Color color, Action action) {
    // Of the height of 148, the padding of 8 and 34 leaves 106 for the row, enough for the advert
    // sign of 84.
    const Element look = Row(std::move(row))
                             .Named("Look")
                             .Gap(14.0f)
                             .Pad({36.0f, 8.0f, 36.0f, 34.0f})
                             .On(Shape("button").Painted(color));
    return Tappable(std::move(name), look, std::move(action)).Height(buttonHeight);
}

Element Button(std::string name, Words words, Color color, Action action) {
    return ButtonWith(std::move(name), {Legend(std::move(words))}, color, std::move(action));
}

Element AdvertButton(std::string name, Words words, Color color, Action action) {
    return ButtonWith(std::move(name), {Icon("advert", 84.0f), Legend(std::move(words))}, color, std::move(action));
}

Element IconButton(std::string name, std::string_view icon, Color color, Action action) {
    return Tappable(std::move(name), Box({Emblem(icon)}).On(Shape("button").Painted(color)), std::move(action))
        .Size(136.0f, buttonHeight);
}

Element RoundButton(std::string name, std::string_view icon, Color color, Action action) {
    // This span replaces the one in Emblem: 0.6 by 0.57 of the button and not 0.66 by 0.6, as a
    // disc has less room towards its corners.
    const Element look = Box({Emblem(icon).Span({0.2f, 0.26f}, {0.8f, 0.83f})}).On(Shape("disc").Painted(color));
    return Tappable(std::move(name), look, std::move(action)).Size(touchSize, touchSize + 8.0f);
}

Element CloseButton(Action action) {
    // The negative offsets push it 34 and 22 past the edges, so it overhangs the corner.
    return RoundButton("Close", "close", red, std::move(action)).Top(-34.0f).Right(-22.0f).Float();
}

Element BackButton(Action action) {
    return IconButton("Back", "back", red, std::move(action)).Bottom(margin).Left(margin).Float();
}

Element Toggle(std::string name, Action action) {
    // Both parts are built at once, and "On" shows until the screen chooses. The screen finds them
    // by these names, so they must not change.
    const Element look =
        Box({ToggleLook("Off", slate, "close", false).Hidden(), ToggleLook("On", green, "tick", true)});
    return Tappable(std::move(name), look, std::move(action)).Size(200.0f, touchSize);
}

Element Tab(std::string name, std::string_view icon, Words words, Action action) {
    const Element look = Box({
        Stretched(Shape("tab").Painted(sky)).Named("Raised").Inset({-4.0f, -30.0f, -4.0f, -40.0f}),
        Icon(icon, 124.0f).Top(18.0f),
        Caption(std::move(words)).Named("Name").Inset({10.0f, 0.0f}).Bottom(16.0f),
    });
    // Unlike the other buttons a tab has no size of its own, and takes its width from the row by
    // growing.
    return Tappable(std::move(name), look, std::move(action)).Grow().Animate("animations/ui/tab.anim");
}

}  // namespace kit
