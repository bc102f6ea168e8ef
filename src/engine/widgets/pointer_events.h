#pragma once

#include "engine/base/math.h"

// A component on a widget's node receives pointer events, while it is enabled, by also deriving from these.

struct PointerEvent {
    Vec2 position;  // Screen pixels from the bottom left.
    Vec2 pressPosition;
};

// Told when a finger comes over, or leaves, its widget or anything below it, wherever the press began.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

// A press goes to the nearest node with such a handler, from the touched widget upwards.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger was lifted over the node that it pressed, and nothing else was dragged meanwhile.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool AcceptsPress() const { return true; }

protected:
    ~PressHandler() = default;
};

// So do drags and the mouse wheel.
class DragHandler {
public:
    virtual void OnGrab(const PointerEvent&) {}  // A finger is down, and may go on to drag.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notchesUp*/) {}

protected:
    ~DragHandler() = default;
};
