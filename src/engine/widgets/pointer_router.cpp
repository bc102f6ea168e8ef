/*
 * Follows the first touch and the mouse wheel, and sends events to the handlers on the nodes that
 * they hit. Step runs in the pointer phase: it updates the hovered chain first and then presses,
 * drags or releases, depending on the phase of the touch. The pressed node and the drag target are
 * chosen when the touch begins and kept until the release, so a drag stays with its target
 * wherever the finger goes.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_list.h"

namespace {

constexpr float dragThreshold = 20.0f;  // Canvas units.

template <class Handler>
Handler* AsLiveHandler(Component* component) {
    // Handlers are bases beside Component, not below it, so this casts across and gives null when
    // the component does not derive from the handler.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Node* Nearest(Node* node) {
    for (; node; node = node->Parent().Get()) {
        for (const auto& component : node->Components()) {
            if (AsLiveHandler<Handler>(&*component)) return node;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Node> node, void (Handler::*hook)(Parameter), const Argument& argument) {
    if (!node) return;
    // A hook may add or remove components, so the list is copied first. Each entry is checked
    // again right before its call, which passes over one that an earlier hook has disabled.
    std::vector<Ref<Component>> components;
    for (const auto& component : node->Components()) components.push_back(&*component);
    for (const Ref<Component>& component : components) {
        if (Handler* handler = AsLiveHandler<Handler>(component.Get()))
            World::Current().Guard("a pointer event", [&] { (handler->*hook)(argument); });
    }
}

}  // namespace

bool PointerRouter::IsTouchOverInterface() { return !World::Get<PointerRouter>().hovered.empty(); }

Node* PointerRouter::PressTarget(Node* hit) { return Nearest<PressHandler>(hit); }

PointerRouter::PointerRouter() {
    Input::Instance();
    World::Current().Schedule(Phase::Pointer, [this] { Step(); });
}

void PointerRouter::Step() {
    const Input& input = Input::Instance();
    if (const float wheel = input.Wheel(); wheel != 0.0f && !dragging) {
        Send(Nearest<DragHandler>(WidgetList().HitTest(input.PointerPosition())), &DragHandler::OnWheel, wheel);
    }

    const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
    // The exits of a lifted finger come a frame late, so that the frame of the release still sees what it was over.
    if (!touch || touch->phase == TouchPhase::Began) {
        // One touch can follow another without an empty frame in between, so what the last one
        // left is also cleared when a touch begins.
        Release(nullptr);
        Hover(nullptr);
    }
    if (!touch) return;

    event.position = touch->position;
    Node* hit = WidgetList().HitTest(event.position);
    Hover(hit);
    if (touch->phase == TouchPhase::Began) {
        Press(hit);
    } else if (touch->phase == TouchPhase::Cancelled) {
        Release(nullptr);
    } else {
        // Runs in the frame of the release too, so that a last movement beyond the threshold ends
        // as a drag and not as a click.
        Drag();
        if (touch->phase == TouchPhase::Ended) Release(hit);
    }
}

void PointerRouter::Hover(Node* hit) {
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent().Get()) chain.push_back(node);
    // The new chain is in place before any event goes out, so a handler that calls
    // IsTouchOverInterface gets the current answer. Nodes in both chains hear nothing.
    const std::vector<Ref<Node>> before = std::exchange(hovered, chain);
    for (const Ref<Node>& node : before) {
        if (!Includes(chain, node)) Send(node, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : chain) {
        if (!Includes(before, node)) Send(node, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press(Node* hit) {
    event.pressPosition = event.position;
    pressed = PressTarget(hit);
    dragTarget = Nearest<DragHandler>(hit);
    Send(dragTarget, &DragHandler::OnGrab, event);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Drag() {
    if (!dragging) {
        // The threshold is scaled to pixels: at 2 pixels per unit the finger has to travel more
        // than 40.
        const bool farEnough = Distance(event.position, event.pressPosition) > dragThreshold * Canvas::PixelsPerUnit();
        if (!farEnough || !dragTarget || Nearest<DragHandler>(dragTarget.Get()) != dragTarget.Get()) return;
        dragging = true;
        // A press on another node ends here without a click. If the drag target itself was
        // pressed, it stays pressed until Release, which then sends no click because of the drag.
        if (pressed != dragTarget) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragTarget, &DragHandler::OnBeginDrag, event);
    }
    Send(dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Node* hit) {
    // The state is emptied before anything is sent, so a further Release has nothing left to
    // report.
    const Ref<Node> released = std::exchange(pressed, nullptr);
    const Ref<Node> dragged = std::exchange(dragTarget, nullptr);
    const bool wasDragging = std::exchange(dragging, false);
    // Decided before OnPointerUp goes out, since that hook may change which node a press would
    // reach. A null hit matches no pressed node, which is how Step releases without a click.
    const bool clicked = !wasDragging && released == PressTarget(hit);
    Send(released, &PressHandler::OnPointerUp, event);
    if (clicked) Send(released, &PressHandler::OnPointerClick, event);
    if (wasDragging) Send(dragged, &DragHandler::OnEndDrag, event);
}
