/*
 * Builds the arranging pieces as Element descriptions. A layout component goes on in the make step
 * with the default spacing, before the children exist. Modifiers such as Gap and Pad run after the
 * children, so they find that component and override it: Row starts with a spacing of 24, and
 * Gap(10) then replaces it.
 */
#include "ui/kit/containers.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/palette.h"

namespace kit {

namespace {

template <class Kind>
Element Arranged(std::string name, Elements children) {
    return {std::move(name), [](Node& node) { node.Add<Kind>().SetSpacing(gap); }, std::move(children)};
}

// The setup runs once the child has been built, so front() is the content.
Element Scrolling(const Element& content, bool across) {
    return Box({content}).Named("Scroll").Clip().Grow().With<ScrollView>([across](ScrollView& view) {
        view.content = Widget::Of(*view.GetNode().Children().front());
        view.horizontal = across;
        view.vertical = !across;
    });
}

}  // namespace

Element Box(Elements children) { return {"Box", {}, std::move(children)}; }
Element Stack(Elements children) { return Arranged<StackLayout>("Stack", std::move(children)); }
Element Row(Elements children) { return Arranged<RowLayout>("Row", std::move(children)); }
Element Column(Elements children) { return Arranged<ColumnLayout>("Column", std::move(children)); }

Element Grid(Vec2 cell, int columns, Elements children) {
    return {"Grid", [=](Node& node) { node.Add<GridLayout>().SetCells(cell, columns).SetSpacing(gap); },
            std::move(children)};
}

Element Space(float length) { return Element("Space").Size(length); }
Element Spacer(float weight) { return Element("Spacer").Grow(weight); }

// The pin lets the content grow as tall as it needs instead of being held to the height of the
// view.
Element Scroll(Element content) { return Scrolling(content.Top(), false); }
Element ScrollAcross(Element content) { return Scrolling(content.Left(), true); }

}  // namespace kit
