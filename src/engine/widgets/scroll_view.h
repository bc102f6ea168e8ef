#pragma once

#include "engine/widgets/pointer_events.h"
#include "engine/widgets/widget.h"

// Lets a finger or the wheel move a child, the content, behind this widget, the viewport. The content coasts when it
// is let go and springs back from beyond its ends, in real time. Add a Mask to cut it off at the viewport.
class ScrollView final : public ToolkitComponent, public DragHandler {
public:
    Widget& Viewport() const { return GetWidget(); }

    // 1 at the top and 0 at the bottom; 1 when everything is in view.
    float VerticalPosition() const { return Progress(1); }
    void SetVerticalPosition(float share) { SetProgress(1, share); }
    // 0 at the left and 1 at the right.
    void SetHorizontalPosition(float share) { SetProgress(0, share); }
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notchesUp) override;

    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool centresEnds = false;  // As a carousel: the first and the last child can be brought to the middle.

private:
    void OnLateFrame() override;
    void OnDisable() override;

    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    Rect Travel() const;  // The positions that the content can rest at.
    float Progress(int axis) const;
    void SetProgress(int axis, float share);

    bool dragging = false;
    Vec2 grabPoint;
    Vec2 grabbedPosition;
    Vec2 lastPosition;
    Vec2 velocity;
};
