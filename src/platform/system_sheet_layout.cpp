/*
 * Builds the widgets of a sheet and of the banner. Build stacks a shade and a card under one
 * canvas, fills the card from the page with the helpers below, and keeps references to the choices
 * and the countdown. ShowCountdown later switches between those two and updates the bar and the
 * text, so Build has to run before it.
 */
#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/widget.h"
#include "platform/system_sheet.h"

// Flat and quiet on purpose: it should look like the phone's, not like the game's.

namespace {

// The banner takes the order just below this, 9,999, so a sheet covers it.
constexpr int canvasOrder = 10'000;
constexpr float buttonHeight = 136.0f;
constexpr float pictureHeight = 480.0f;

constexpr Color shade = Color::Hex(0x14121F, 0.94f);
constexpr Color blackout = Color::Hex(0x14121F);
constexpr Color paper = Color::Hex(0xFAFAFD);
constexpr Color mist = Color::Hex(0xE6E9F4);
constexpr Color dark = Color::Hex(0x22243A);
constexpr Color quiet = Color::Hex(0x5F6480);
constexpr Color accent = Color::Hex(0x2F6BEB);
constexpr Color noticePaper = Color::Hex(0xFFF0C2);
constexpr Color noticeInk = Color::Hex(0x7A5600);

Image& Paint(Widget& widget, Sprite sprite, Color color) {
    auto& image = widget.GetNode().Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

// The shape names a drawing of the kit: "rounded" becomes "kit/rounded.svg".
Widget& AddShape(Node& parent, std::string name, const char* shape, Color color) {
    Widget& widget = Widget::Create(parent, std::move(name));
    Paint(widget, fmt::format("kit/{}.svg", shape), color);
    return widget;
}

Label& AddText(Node& parent, std::string text, const TextStyle& style) {
    return Widget::Create(parent, "Text").GetNode().Add<Label>().SetStyle(style).SetText(std::move(text));
}

Node& AddColumn(Widget& widget, float spacing, Edges padding = {}) {
    widget.GetNode().Add<ColumnLayout>().SetSpacing(spacing).SetPadding(padding);
    return widget.GetNode();
}

// The frame keeps its height whichever of the two it holds, so the card does not depend on the
// picture's proportions.
void AddPicture(Node& card, const SystemSheet::Page& page) {
    Node& frame = AddShape(card, "Picture", "rounded", mist).SetHeight(pictureHeight).GetNode();
    if (page.picture.texture) {
        const Vec2 size = Vec2(page.picture.texture->Size());
        const float height = pictureHeight - 40.0f;
        // The height is fixed at 480 - 40 = 440 and the width follows the texture: one of 600 by
        // 400 is shown 660 wide.
        Paint(Widget::Create(frame, "Shown").SetSize({height * size.x / size.y, height}), page.picture, Colors::white);
    } else {
        Paint(Widget::Create(frame, "Icon").SetSize(Vec2(340.0f)), fmt::format("icons/{}.svg", page.icon),
              Colors::white);
    }
    // Without an action there is no button at all. A tap here runs the action but leaves the sheet
    // open, as only Choose closes it.
    if (page.onIconTapped) frame.Add<Button>().onClick.Subscribe(page.onIconTapped);
}

void AddButton(Node& column, const SystemSheet::Choice& choice, bool isMain, Action action) {
    Widget& widget = Widget::Create(column, choice.name).SetHeight(buttonHeight);
    const Color color = isMain ? accent : mist;
    Image& face = Paint(widget, "kit/pill.svg", color);
    AddText(widget.GetNode(), choice.label, {.size = 50.0f, .color = isMain ? Colors::white : dark, .weight = 700});

    auto& button = widget.GetNode().Add<Button>();
    button.onClick.Subscribe(std::move(action));
    // The resting colour is captured by value, so letting go restores it exactly, however often
    // the button is held. Holding moves it a fifth of the way to dark.
    button.onHeldChanged.Subscribe(&face,
                                   [&face, color](bool held) { face.color = held ? Lerp(color, dark, 0.2f) : color; });
}

}  // namespace

void SystemSheet::Build() {
    Node& root = GetNode();
    root.Add<Canvas>().SetOrder(canvasOrder);
    root.Add<Raycaster>();
    Widget::Of(root);
    // The shade blocks touches, so those beside the card do not reach the game. An advert gets the
    // opaque colour, other pages one that lets the game show through faintly.
    Paint(Widget::Create(root, "Shade").SetBlocksTouches(), {}, page.hidesGame ? blackout : shade);

    Node& card =
        AddColumn(AddShape(root, "Card", "rounded", paper).SetSize({920.0f, Widget::fitContent}), 40.0f, 48.0f);
    AddText(AddShape(card, "Notice", "rounded", noticePaper).SetHeight(84.0f).GetNode(), page.notice,
            {.size = 36.0f, .color = noticeInk, .weight = 700});
    AddPicture(card, page);
    AddText(card, page.title, {.size = 60.0f, .color = dark, .weight = 800});
    AddText(card, page.text, {.size = 42.0f, .color = quiet, .wrap = true, .weight = 500});

    choices = AddColumn(Widget::Create(card, "Choices"), 20.0f);
    for (const Choice& choice : page.choices) {
        // The main button is told by its address, not its text, so two choices with equal labels
        // still give one main button. The action keeps a reference into page.choices, so that list
        // must not change once the buttons exist.
        AddButton(*choices, choice, &choice == &page.choices.front(), [this, &choice] { Choose(choice); });
    }

    // As tall as one button, because it stands in for the choices until they appear.
    countdown = AddShape(card, "Countdown", "pill", mist).SetHeight(buttonHeight).GetNode();
    countdownBar = Paint(Widget::Create(*countdown, "Bar"), "kit/pill.svg", accent.WithAlpha(0.35f));
    countdownText = AddText(*countdown, "", {.size = 56.0f, .color = dark, .weight = 800});
}

// Unlike a sheet's root, this one gets no Raycaster. It is kept across scenes, so it stays until
// the caller removes the node that is returned.
Node& SystemSheet::MakeBanner(const std::string& text, Color background) {
    Node& root = World::Current().Root().AddChild("Banner");
    root.KeepAcrossScenes();
    root.Add<Canvas>().SetOrder(canvasOrder - 1);
    Widget::Of(root);

    Widget& strip = Widget::Create(root, "Strip").SetHeight(140.0f).PinY(0.0f);
    Paint(strip, {}, background);
    AddText(strip.GetNode(), text, {.size = 40.0f, .weight = 700});
    return root;
}
