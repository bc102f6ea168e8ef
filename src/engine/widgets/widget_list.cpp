/*
 * Flattens the widget trees of the canvases into one list in drawing order, then answers questions
 * by scanning it. The constructors choose the layers, and Add walks each tree, handing down
 * transform, clip, colour and touchability. Scans from the end find what is in front, which
 * ScreenCover and HitTest depend on. Entries point at live widgets without owning them.
 */
#include "engine/widgets/widget_list.h"

#include "engine/input/screen.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/raycaster.h"

namespace {

// Text with less opacity than this is not reported.
constexpr float faintestVisible = 0.02f;

bool StopsTouches(const Widget& widget) {
    const Node& node = widget.GetNode();
    return widget.BlocksTouches() || PartOf<PressHandler>(node) || PartOf<DragHandler>(node) ||
           PartOf<HoverHandler>(node);
}

// Far enough out of a mask that nothing which hangs over its edge can be in view.
bool IsScrolledAway(const WidgetList::Entry& entry) {
    const Rect bounds = entry.toScreen.Bounds(entry.rect);
    // A row 40 pixels high is grown by 20 above and below, so it is dropped only when more than 20
    // pixels beyond the clip. Empty bounds never count as scrolled away, as children may still
    // have a size of their own.
    const Vec2 overhang = bounds.Size() * 0.5f;
    return !bounds.IsEmpty() && Rect{bounds.min - overhang, bounds.max + overhang}.Intersection(entry.clip).IsEmpty();
}

}  // namespace

WidgetList::WidgetList() {
    for (const Canvas* canvas : Canvas::Layers()) {
        const Widget& root = canvas->GetWidget();
        Add(root, {.canvas = canvas, .toScreen = root.ScreenTransform(), .clip = {{}, Vec2(Screen::Size())}});
    }
}

WidgetList::WidgetList(Shown) {
    // From the front, each layer on its own, until one covers the screen; then back to front again.
    const std::vector<Canvas*> layers = Canvas::Layers();
    std::vector<std::vector<Entry>> gathered;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Widget& root = (*layer)->GetWidget();
        Add(root, {.canvas = *layer, .toScreen = root.ScreenTransform(), .clip = {{}, Vec2(Screen::Size())}});
        // The list holds only the current layer here, so the cover is sought in that layer alone;
        // the exchange then empties the list for the next one.
        const bool covers = ScreenCover().has_value();
        gathered.push_back(std::exchange(entries, {}));
        if (covers) {
            // Remembered because the skipped layers leave no entries by which CoversAnything could
            // tell.
            leftOutBehind = std::next(layer) != layers.rend();
            break;
        }
    }
    for (auto layer = gathered.rbegin(); layer != gathered.rend(); ++layer) {
        entries.insert(entries.end(), layer->begin(), layer->end());
    }
}

WidgetList::WidgetList(const Canvas& hiddenLayer) : asShown(true) {
    const Widget& root = hiddenLayer.GetWidget();
    Add(root, {.canvas = &hiddenLayer, .toScreen = root.ScreenTransform(), .clip = {{}, Vec2(Screen::Size())}});
}

// The widget must already be placed: a root by its ScreenTransform, a child by its parent's
// PlaceChildren. The entry is passed by value, so what changes here reaches this widget and those
// below it, but not its siblings.
void WidgetList::Add(const Widget& widget, Entry entry) {
    const Node& node = widget.GetNode();
    entry.widget = &widget;
    entry.rect = widget.PlacedRect();
    // Leaves out everything below as well, without laying it out. Only widgets that a layout has
    // given a slot are dropped like this.
    if (widget.slot && IsScrolledAway(entry)) return;

    if (const Canvas* canvas = PartOf<Canvas>(node); canvas && canvas != entry.canvas) {
        // A layer nested in another is gathered from Canvas::Layers in its own right, so following
        // it here would list it twice. For a hidden layer only this walk is made, so it goes in.
        if (!asShown && (!canvas->IsEnabled() || canvas->IsLayer())) return;
        entry.canvas = canvas;
    }
    // Touchability starts off and needs an enabled Raycaster. A nested one decides afresh for what
    // is below it, and an alpha group on the same node is applied after it.
    if (const Raycaster* raycaster = PartOf<Raycaster>(node)) entry.touchable = raycaster->IsEnabled();
    if (const AlphaGroup* group = PartOf<AlphaGroup>(node); group && group->IsEnabled()) {
        entry.color.a *= Clamp01(group->alpha);
        entry.touchable = entry.touchable && group->takesTouches;
    }
    entry.color = entry.color * widget.pose.tint;
    // Added before its children, which keeps the list back to front.
    entries.push_back(entry);

    // Set after the entry is stored, so the mask limits only what is below it. VisibleArea already
    // contains the inherited clip, so nested masks can only narrow it.
    if (const Mask* mask = PartOf<Mask>(node); mask && mask->IsEnabled()) entry.clip = entry.VisibleArea();
    // PlacedTransform reads the children's placed results, so they must be placed first.
    widget.PlaceChildren();
    for (const auto& childNode : node.Children()) {
        const Widget* child = childNode->IsActive() ? PartOf<Widget>(*childNode) : nullptr;
        if (!child) continue;
        Entry inherited = entry;
        inherited.toScreen = entry.toScreen * child->PlacedTransform(&widget);
        Add(*child, inherited);
    }
}

std::optional<std::size_t> WidgetList::ScreenCover() const {
    const Vec2 screen(Screen::Size());
    // The test comes before the decrement, so the unsigned index runs from the last entry to 0
    // without wrapping, and an empty list is skipped.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& entry = entries[i];
        // The bounds of a tilted widget reach beyond it, so they could fill the screen while its
        // corners stay bare.
        const bool upright = entry.toScreen.x.y == 0.0f;
        // The area is clipped to the screen, so an equal size means that all of it is covered.
        // Rounding lets 1919.7 pass for 1920.
        if (entry.color.a < 1.0f || !upright || glm::round(entry.VisibleArea().Size()) != screen) continue;
        const Image* image = PartOf<Image>(entry.widget->GetNode());
        if (image && image->FillsItsRectangle()) return i;
    }
    return std::nullopt;
}

Node* WidgetList::HitTest(Vec2 screenPoint) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Rect area = entry->VisibleArea();
        // An empty area is passed over before the transform is inverted, as a scale of zero has no
        // inverse.
        if (!entry->touchable || area.IsEmpty() || !area.Contains(screenPoint)) continue;
        // The area is only an upright box. A point in the corner of a tilted widget's box passes
        // that test and fails this one, made in the widget's own space.
        if (entry->rect.Contains(entry->toScreen.Inverse()(screenPoint)) && StopsTouches(*entry->widget)) {
            return &entry->widget->GetNode();
        }
    }
    return nullptr;
}

std::vector<WidgetList::Control> WidgetList::Controls() const {
    constexpr Vec2 tries[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.05f, 0.05f}};
    std::vector<Control> controls;
    for (const Entry& entry : entries) {
        Node& node = entry.widget->GetNode();
        const PressHandler* handler = PartOf<PressHandler>(node);
        const Rect area = entry.VisibleArea();
        if (!entry.touchable || !handler || !handler->AcceptsPress() || area.IsEmpty()) continue;
        // Takes the first point at which a press would reach this node, trying the centre first.
        // For an area at (100, 200) of 200 by 100, that is (200, 250), then (200, 215). A control
        // covered at all six points is left out.
        for (const Vec2& share : tries) {
            const Vec2 point = glm::round(area.min + area.Size() * share);
            if (PointerRouter::PressTarget(HitTest(point)) != &node) continue;
            controls.push_back({entry.canvas->GetNode().name + "/" + node.name, point, node});
            break;
        }
    }
    return controls;
}

std::vector<WidgetList::Text> WidgetList::Texts() const {
    std::vector<Text> texts;
    for (const Entry& entry : Uncovered()) {
        const Label* label = PartOf<Label>(entry.widget->GetNode());
        if (!label || !label->IsEnabled() || label->Text().empty() || entry.color.a < faintestVisible) continue;
        // A label without any area has nothing visible, just like one outside its mask. Its origin
        // tells them apart: if it lies within the clip, the text is still listed.
        const bool squeezedToNothing = entry.rect.IsEmpty() && entry.clip.Contains(entry.toScreen.origin);
        if (squeezedToNothing || !entry.VisibleArea().IsEmpty())
            texts.push_back({label->PlainText(), label->Overflows(), label->LacksGlyphs()});
    }
    return texts;
}
