/*
 * Composes the framed surfaces out of containers and pictures by chaining modifiers. Surface sets
 * the shared column, spacing, padding and background, and because steps run in order, a later
 * modifier wins: Dialog's gap of 32 replaces the 16 set there.
 */
#include "ui/kit/frames.h"

#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/popups/popup.h"

namespace kit {

namespace {

constexpr float dialogWidth = 960.0f;
constexpr Edges raisedPadding{30.0f, 28.0f, 30.0f, 44.0f};

Element Surface(std::string name, Elements children, Edges padding, Sprite sprite, Color tint = white) {
    return Column(std::move(children)).Named(std::move(name)).Gap(16.0f).Pad(padding).On(std::move(sprite), tint);
}

Element Line(Color color) { return Stretched(Shape("pill")).Named("Rule").Tint(color).Height(6.0f); }

// Runs during the build, since only then can a popup above be found. A given action wins, a popup
// otherwise supplies its cancel, and with neither there is no button.
void AddCloseButton(Node& dialog, Action onClose) {
    const Ref<Popup> popup = dialog.FindAbove<Popup>();
    if (!onClose && popup) onClose = [popup] { popup->DefaultCancelled(); };
    if (onClose) CloseButton(std::move(onClose)).Build(dialog);
}

}  // namespace

// The ribbon is 960 - 224 = 736 wide. It stands 58 above the sheet, so 106 of its 164 height lies
// over it, which the padding has to clear.
Element Dialog(Words title, Elements body, Color color, Action onClose) {
    return Surface("Dialog", std::move(body), {68.0f, 132.0f, 68.0f, 92.0f}, Shape("dialog").Painted(color))
        .Gap(32.0f)
        .At(0.0f, -20.0f)
        .Width(dialogWidth)
        .Blocks()
        .Enters(Entry::Pop)
        .Add({Ribbon(std::move(title), color).Width(dialogWidth - 224.0f).Top(-58.0f)})
        .Do([onClose = std::move(onClose)](Node& node) { AddCloseButton(node, onClose); });
}

// PopupDialog finds the title by the path "Ribbon/Title", so both names must stay.
Element Ribbon(Words words, Color color) {
    return Stack({Title(std::move(words)).Named("Title").Font(64.0f).Wrap()})
        .Named("Ribbon")
        .Pad({92.0f, 6.0f, 92.0f, 46.0f})
        .On(Shape("ribbon").Painted(color))
        .Height(164.0f);
}

Element Plate(Color color, Elements children) {
    return Surface("Plate", std::move(children), raisedPadding, Shape("plate").Painted(color));
}

Element Paper(Elements children) { return Surface("Paper", std::move(children), raisedPadding, Shape("paper")); }
Element Well(Elements children) { return Surface("Well", std::move(children), 28.0f, Shape("well")); }

Element Glass(Elements children) { return Surface("Glass", std::move(children), gap, Shape("glass")); }

Element Bubble(Elements children) {
    // Half of the pointer's 48 height hangs below the paper.
    return Paper(std::move(children))
        .Add({Stretched(Shape("pointer")).Named("Pointer").Size(72.0f, 48.0f).Bottom(-24.0f)});
}

Element Pill(Elements row) {
    return Row(std::move(row))
        .Named("Pill")
        .Gap(10.0f)
        .Pad({28.0f, 8.0f})
        .On(Shape("pill"), ink.WithAlpha(0.65f))
        .Fit();
}

Element Shelf(Elements row, Color color) {
    return Row(std::move(row))
        .Named("Shelf")
        .Gap(0.0f)
        .On(Shape("shelf").Painted(color))
        .Height(navBarHeight)
        .Bottom()
        .Blocks();
}

Element Section(Words words) {
    // One description built twice. Both copies grow by the same weight, which keeps the heading in
    // the middle.
    const Element rule = Line(white.WithAlpha(0.4f)).Grow();
    return Row({rule, Heading(std::move(words)), rule}).Named("Section").Height(100.0f);
}

Element Rule() { return Line(brown.WithAlpha(0.25f)); }

}  // namespace kit
