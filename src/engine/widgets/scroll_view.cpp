/*
 * Moves the content inside the rectangle of resting positions that Travel derives from the current
 * layout. During a drag the content follows the finger, and OnLateFrame only measures its speed.
 * Once the drag is over, OnLateFrame takes charge of the position: it coasts, slows down and
 * springs back from beyond the ends.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/time.h"

namespace {

constexpr float wheelStep = 160.0f;
constexpr float stretchBeyondEnds = 0.35f;  // The share of the finger's travel that the content follows out there.
constexpr float restingSpeed = 5.0f;
// Rates of decay, per second.
constexpr float friction = 2.5f;
constexpr float frictionBeyondEnds = 30.0f;
constexpr float springBack = 14.0f;
constexpr float speedSmoothing = 20.0f;

Vec2 Within(const Rect& rect, Vec2 point) { return glm::clamp(point, rect.min, rect.max); }

// From the middle of the first child to the middle of the last.
Rect ChildCentres(const Widget& parent) {
    std::optional<Rect> span;
    for (const auto& child : parent.GetNode().Children()) {
        const Widget* widget = child->IsActive() ? PartOf<Widget>(*child) : nullptr;
        if (!widget) continue;
        const Vec2 centre = widget->LocalPosition() + widget->LocalRect().Centre();
        span = span ? Rect{glm::min(span->min, centre), glm::max(span->max, centre)} : Rect{centre, centre};
    }
    return span.value_or(Rect{});
}

}  // namespace

Rect ScrollView::Travel() const {
    Rect view = Viewport().LocalRect();
    if (centresEnds) view = {view.Centre(), view.Centre()};
    const Rect held = centresEnds ? ChildCentres(*content) : content->LocalRect();
    // The part of the local position that Position does not include; taking it off turns the
    // limits below into values for SetPosition.
    const Vec2 home = content->LocalPosition() - content->Position();

    // At the minimum the upper right edges of content and view meet, at the maximum the lower left
    // ones. A view from 0 to 100 over content from 0 to 300, with home at 0, gives -200 to 0.
    Rect travel{view.max - held.max - home, view.min - held.min - home};
    for (const int axis : {0, 1}) {
        // Content that is smaller than the view rests where its pivot says.
        if (travel.min[axis] > travel.max[axis]) {
            // Here the limits come out swapped: content from 0 to 40 in a view from 0 to 100 gives
            // 60 and 0. A pivot of 1 rests it at 60, a pivot of 0 at 0.
            travel.min[axis] = travel.max[axis] = Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
        }
        // An axis that does not scroll is pinned to where the content is, so that Within leaves it
        // alone.
        if (Axes()[axis] == 0.0f) travel.min[axis] = travel.max[axis] = content->Position()[axis];
    }
    return travel;
}

float ScrollView::Progress(int axis) const {
    const Rect travel = Travel();
    const float length = travel.Size()[axis];
    // The content moves against the view, so its highest position shows the left or bottom end and
    // counts as 0. With nothing to scroll, the axis number doubles as the answer: 0 for left, 1
    // for top.
    return length > 0.0f ? (travel.max[axis] - content->Position()[axis]) / length : static_cast<float>(axis);
}

void ScrollView::SetProgress(int axis, float share) {
    const Rect travel = Travel();
    Vec2 position = content->Position();
    position[axis] = Lerp(travel.max[axis], travel.min[axis], std::isnan(share) ? static_cast<float>(axis) : share);
    content->SetPosition(position);
    velocity[axis] = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // Measured from the press, not from where the drag was recognised, so the content catches up
    // with the finger on the first OnDrag.
    grabPoint = Viewport().FromScreen(event.pressPosition);
    grabbedPosition = lastPosition = content->Position();
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // A view that was disabled in mid-drag ignores the rest of that drag, even if it is enabled
    // again.
    if (!dragging) return;
    const Vec2 wanted = grabbedPosition + (Viewport().FromScreen(event.position) - grabPoint) * Axes();
    // A finger that asks for 100 beyond an end moves the content only 35 beyond it.
    content->SetPosition(Lerp(Within(Travel(), wanted), wanted, stretchBeyondEnds));
}

void ScrollView::OnWheel(float notchesUp) {
    // A carousel only ever rests on a child, which is for its owner to see to.
    if (centresEnds) return;
    const Vec2 step = vertical ? Vec2(0.0f, -wheelStep) : Vec2(wheelStep, 0.0f);
    content->SetPosition(Within(Travel(), content->Position() + step * notchesUp));
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0.0f) return;
    // Exponential decay makes the result independent of the frame rate: two frames of 0.01 seconds
    // leave as much as one of 0.02.
    const auto remains = [seconds](float rate) { return std::exp(-rate * seconds); };

    Vec2 position = content->Position();
    if (dragging) {
        // Blends the speed of this frame into the earlier one, so that a single uneven frame
        // hardly affects the coasting after the release.
        velocity =
            Lerp((position - std::exchange(lastPosition, position)) / seconds, velocity, remains(speedSmoothing));
        return;
    }

    // Without inertia only the coasting is dropped; the spring below still works.
    if (!inertia || Length(velocity) < restingSpeed) velocity = {};
    position += velocity * seconds;
    const Vec2 nearest = Within(Travel(), position);
    const float beyond = Distance(position, nearest);
    velocity *= remains(beyond > 0.0f ? frictionBeyondEnds : friction);
    // The spring covers a share of the distance per frame and would never quite arrive, so the
    // last half unit is a jump.
    content->SetPosition(beyond < 0.5f ? nearest : Lerp(nearest, position, remains(springBack)));
}

void ScrollView::OnDisable() {
    // Send passes over disabled components, so OnEndDrag may never come to clear this.
    dragging = false;
    velocity = {};
}
