/*
 * Works out where widgets lie, on demand. Setters that affect layout store their input and call
 * Invalidate, which clears cached results up to the root. Queries call Settle, which goes back
 * down the same path: PlaceIn fixes a widget's area and size, then PlaceChildren does so for its
 * children. The methods named Placed only read these results, so the widget must have been placed
 * before they are called.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"

Widget& Widget::Of(Node& node) {
    if (Widget* widget = PartOf<Widget>(node)) return *widget;
    Widget& widget = node.Add<Widget>();
    widget.Invalidate();
    return widget;
}

Widget& Widget::Create(Node& parent, std::string name) { return Of(parent.AddChild(std::move(name))); }

Widget& Widget::SetExtent(int axis, float extent) {
    // While the anchors differ, the size is ignored, so they are brought together at the pivot.
    if (IsStretched(axis)) anchorMin[axis] = anchorMax[axis] = pivot[axis];
    size[axis] = extent;
    Invalidate();
    return *this;
}

Widget& Widget::PinAxis(int axis, float anchor, float offset) {
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = anchor;
    position[axis] = offset;
    Invalidate();
    return *this;
}

Widget& Widget::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Invalidate();
    return *this;
}

Widget& Widget::SetMargin(Edges newMargin) {
    margin = newMargin;
    Invalidate();
    return *this;
}

Widget& Widget::SetPosition(Vec2 newPosition) {
    // No Invalidate is needed: the position is added when PlacedPosition is read, and no cached
    // result contains it.
    position = newPosition;
    return *this;
}

Widget& Widget::SetGrow(float weight) {
    grow = weight;
    Invalidate();
    return *this;
}

Widget& Widget::SetFloating(bool isFloating) {
    floating = isFloating;
    // PlaceIn would otherwise go on using the slot from before the widget floated.
    slot.reset();
    Invalidate();
    return *this;
}

Widget& Widget::SetBlocksTouches(bool blocks) {
    blocksTouches = blocks;
    return *this;
}

Widget* Widget::Parent() const {
    Node* parent = GetNode().Parent().Get();
    return parent ? PartOf<Widget>(*parent) : nullptr;
}

Vec2 Widget::Size() const {
    Settle();
    return placedSize;
}

Rect Widget::LocalRect() const {
    Settle();
    return PlacedRect();
}

Vec2 Widget::LocalPosition() const {
    Settle();
    return PlacedPosition(Parent());
}

// The pivot's place, measured from the parent's pivot. In a parent of 200 by 100 with a central
// pivot, the corner is (-100, -50); a child stretched across it adds (100, 50) for its own central
// pivot and lands at (0, 0).
Vec2 Widget::PlacedPosition(const Widget* parent) const {
    const Vec2 corner = parent ? parent->PlacedRect().min : -Canvas::ScreenSize() * 0.5f;
    return corner + anchorArea.min + anchorArea.Size() * pivot + position;
}

// Moves by the difference, so the anchors and the slot stay as they are.
void Widget::SetLocalPosition(Vec2 point) { position += point - LocalPosition(); }

void Widget::SetScreenPosition(Vec2 screenPoint) {
    const Widget* parent = Parent();
    SetLocalPosition((parent ? parent->ScreenTransform() : Canvas::ScreenTransform()).Inverse()(screenPoint));
}

Affine Widget::ScreenTransform() const {
    const Widget* parent = Parent();
    if (!parent) {
        Settle();
        return Canvas::ScreenTransform() * PlacedTransform(nullptr);
    }
    // The order matters: the parent's transform also brings the parent's own size up to date, and
    // PlaceChildren needs that size to place this widget.
    const Affine outer = parent->ScreenTransform();
    parent->PlaceChildren();
    return outer * PlacedTransform(parent);
}

Affine Widget::PlacedTransform(const Widget* parent) const {
    const Node& node = GetNode();
    const Quat rotation = node.LocalRotation() * FromEuler(pose.rotation);
    const Vec3 scale = node.LocalScale() * pose.scale;
    Affine transform{Vec2(rotation * Axis::right) * scale.x, Vec2(rotation * Axis::up) * scale.y};
    const Vec2 middle = PlacedRect().Centre();
    // Shifts the origin so that the middle stays put. With the pivot at the left edge of a widget
    // 100 wide, a scale of 2 would carry the middle from 50 to 100, so the origin moves back by
    // 50.
    transform.origin = PlacedPosition(parent) + Vec2(pose.offset) + (middle - transform.Turn(middle));
    return transform;
}

void Widget::Invalidate() {
    // An ancestor's content size can depend on this widget, and PlaceChildren returns early
    // wherever the flag is still set, so the whole path must be cleared.
    for (const Widget* widget = this; widget; widget = widget->Parent()) {
        widget->childrenPlaced = false;
        widget->contentWidth.reset();
        widget->contentHeight.reset();
    }
}

float Widget::ContentWidth() const {
    if (!contentWidth) {
        const Measurable* content = PartOf<Measurable>(GetNode());
        contentWidth = content ? content->ContentWidth() : 0.0f;
    }
    return *contentWidth;
}

float Widget::ContentHeight(float width) const {
    // A height holds only for the width it was measured at, so a different width measures again.
    if (!contentHeight || contentHeight->x != width) {
        const Measurable* content = PartOf<Measurable>(GetNode());
        contentHeight = Vec2(width, content ? content->ContentHeight(width) : 0.0f);
    }
    return contentHeight->y;
}

float Widget::PreferredWidth() const { return (IsFixed(0) ? size.x : ContentWidth()) + margin.Total().x; }

float Widget::PreferredHeight(float areaWidth) const {
    const Vec2 margins = margin.Total();
    // Uses the same confined width as PlaceIn does for a slot, so the height fits what is placed
    // later. With an area 300 wide and margins of 10 at either side, content 500 wide is measured
    // at 280.
    return (IsFixed(1) ? size.y : ContentHeight(WidthIn(areaWidth - margins.x, true))) + margins.y;
}

// In a slot, content is cut to the room; elsewhere it may stick out. Content 260 wide in a room of
// 200 gives 200 when confined and 260 when not.
float Widget::WidthIn(float room, bool confined) const {
    if (IsStretched(0)) return std::max(0.0f, room * (anchorMax.x - anchorMin.x));
    if (IsFixed(0)) return size.x;
    return confined ? Clamp(room, 0.0f, ContentWidth()) : ContentWidth();
}

void Widget::Settle() const {
    if (const Widget* parent = Parent()) {
        parent->Settle();
        parent->PlaceChildren();
    } else {
        // The root is placed anew on every query, so a changed screen size is noticed without an
        // Invalidate.
        PlaceIn({{}, Canvas::ScreenSize()}, false);
    }
}

void Widget::PlaceChildren() const {
    if (childrenPlaced) return;
    // Set before the work, so that a query which leads back here while slots are handed out
    // returns instead of recursing without end.
    childrenPlaced = true;
    const Layout* layout = PartOf<Layout>(GetNode());
    if (layout) layout->HandOutSlots(placedSize);
    for (const auto& node : GetNode().Children()) {
        const Widget* child = PartOf<Widget>(*node);
        if (!child) continue;
        // A slot left by a layout that is gone must not outlive it.
        if (!layout) child->slot.reset();
        child->PlaceIn(child->slot.value_or(Rect{{}, placedSize}), child->slot.has_value());
    }
}

void Widget::PlaceIn(const Rect& outer, bool confined) const {
    const Rect area = margin.Shrink(outer);
    anchorArea = {area.min + area.Size() * anchorMin, area.min + area.Size() * anchorMax};
    const float width = WidthIn(area.Size().x, confined);
    const float height = IsStretched(1) ? std::max(0.0f, anchorArea.Size().y)
                         : IsFixed(1)   ? size.y
                                        : ContentHeight(width);
    // Children are placed relative to this rectangle, so they need placing again when its size
    // changes, not when it merely moves.
    if (placedSize != Vec2(width, height)) childrenPlaced = false;
    placedSize = {width, height};
}
