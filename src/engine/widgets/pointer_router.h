#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/pointer_events.h"

// Turns the finger and the mouse wheel into the pointer events of widgets, once a frame.
class PointerRouter {
public:
    // Whether this frame's touch, even one that has just ended, is over the interface.
    static bool IsTouchOverInterface();
    // The node that a press on this one would go to.
    static Node* PressTarget(Node* hit);

    PointerRouter();

private:
    void Step();
    void Hover(Node* hit);
    void Press(Node* hit);
    void Drag();
    void Release(Node* hit);

    PointerEvent event;
    std::vector<Ref<Node>> hovered;  // The touched node and its ancestors.
    Ref<Node> pressed;
    Ref<Node> dragTarget;
    bool dragging = false;
};
