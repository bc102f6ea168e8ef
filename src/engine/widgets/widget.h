#pragma once

#include <optional>
#include <string>

#include "engine/animation/pose.h"
#include "engine/scene/node.h"
#include "engine/widgets/geometry.h"
#include "engine/widgets/toolkit_component.h"

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 topLeft{0.0f, 1.0f}, top{0.5f, 1.0f}, topRight{1.0f, 1.0f};
inline constexpr Vec2 left{0.0f, 0.5f}, centre{0.5f, 0.5f}, right{1.0f, 0.5f};
inline constexpr Vec2 bottomLeft{0.0f, 0.0f}, bottom{0.5f, 0.0f}, bottomRight{1.0f, 0.0f};
}  // namespace Anchor

// A component that gives its widget a size to fit.
class Measurable {
public:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

// The rectangle of a node in the interface, in canvas units with y up.
//
// A widget places itself in an area: its parent's rectangle (the screen, when the parent has none), or the slot that
// the parent's layout hands it. On each axis it stretches between two anchors, as it does at first, or hangs from one
// anchor with a size of its own or that of its content. Its node's scale and rotation apply about its middle; its
// node's position is not used. Whatever is asked of a widget is up to date: layout happens on demand.
class Widget final : public ToolkitComponent, public Posable {
public:
    static constexpr float fitContent = -1.0f;  // As a width or a height.

    static Widget& Of(Node& node);
    static Widget& Create(Node& parent, std::string name);  // On a new child node.

    // Giving an axis a size or a single anchor ends its stretching.
    Widget& SetSize(Vec2 newSize) { return SetWidth(newSize.x).SetHeight(newSize.y); }
    Widget& SetWidth(float width) { return SetExtent(0, width); }
    Widget& SetHeight(float height) { return SetExtent(1, height); }
    // Puts the anchor and the pivot on the same point of the area and of the widget.
    Widget& Pin(Vec2 anchor, Vec2 offset = {}) { return PinX(anchor.x, offset.x).PinY(anchor.y, offset.y); }
    Widget& PinX(float anchor, float offset = 0.0f) { return PinAxis(0, anchor, offset); }
    Widget& PinY(float anchor, float offset = 0.0f) { return PinAxis(1, anchor, offset); }
    Widget& SetAnchors(Vec2 min, Vec2 max);
    Widget& SetMargin(Edges newMargin);
    // From the anchors to the pivot. Within a layout it is an offset from the slot.
    Widget& SetPosition(Vec2 newPosition);
    // The share of a row's or column's spare room that this widget takes.
    Widget& SetGrow(float weight);
    // A floating widget is left out of its parent's layout.
    Widget& SetFloating(bool isFloating = true);
    // Whether touches stop here. They always do at a node that handles pointer events.
    Widget& SetBlocksTouches(bool blocks = true);

    Vec2 Position() const { return position; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchorMax() const { return anchorMax; }
    float Grow() const { return grow; }
    bool IsFloating() const { return floating; }
    bool BlocksTouches() const { return blocksTouches; }
    bool HasFixedWidth() const { return IsFixed(0); }

    Widget* Parent() const;
    Vec2 Size() const;
    Rect LocalRect() const;      // Around the pivot.
    Vec2 LocalPosition() const;  // Of the pivot, from the parent's pivot.
    void SetLocalPosition(Vec2 point);

    // Screen points are pixels from the bottom left.
    Vec2 ToScreen(Vec2 localPoint) const { return ScreenTransform()(localPoint); }
    Vec2 FromScreen(Vec2 screenPoint) const { return ScreenTransform().Inverse()(screenPoint); }
    Vec2 ScreenPosition() const { return ToScreen({}); }  // Of the pivot.
    Vec2 ScreenCentre() const { return ScreenRect().Centre(); }
    void SetScreenPosition(Vec2 screenPoint);
    Rect ScreenRect() const { return ScreenTransform().Bounds(LocalRect()); }
    Affine ScreenTransform() const;

    // What an animation adds to the layout. Its tint reaches everything below.
    void SetPose(const Pose& newPose) override { pose = newPose; }

    // For layouts and content. The preferred sizes include the margin.
    float PreferredWidth() const;
    float PreferredHeight(float areaWidth) const;
    void SetSlot(const Rect& area) { slot = area; }  // From the parent's bottom left corner.
    void Invalidate();

private:
    friend class WidgetList;

    void OnCreate() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

    Widget& SetExtent(int axis, float extent);
    Widget& PinAxis(int axis, float anchor, float offset);
    bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    bool IsFixed(int axis) const { return !IsStretched(axis) && size[axis] >= 0.0f; }
    float ContentWidth() const;
    float ContentHeight(float width) const;
    float WidthIn(float room, bool confined) const;

    // Layout runs down from the root, and only along the path to the widget that is asked.
    void Settle() const;
    void PlaceChildren() const;
    void PlaceIn(const Rect& outer, bool confined) const;
    Rect PlacedRect() const { return {-pivot * placedSize, (1.0f - pivot) * placedSize}; }
    Vec2 PlacedPosition(const Widget* parent) const;
    Affine PlacedTransform(const Widget* parent) const;

    Vec2 anchorMin{0.0f};
    Vec2 anchorMax{1.0f};
    Vec2 pivot{0.5f};
    Vec2 size{fitContent};
    Vec2 position;
    Edges margin;
    float grow = 0.0f;
    bool floating = false;
    bool blocksTouches = false;
    Pose pose;

    // Results of layout, worked out when first needed.
    mutable std::optional<Rect> slot;
    mutable Rect anchorArea;
    mutable Vec2 placedSize;
    mutable bool childrenPlaced = false;
    mutable std::optional<float> contentWidth;
    mutable std::optional<Vec2> contentHeight;  // The width that it holds for, and the height.
};
