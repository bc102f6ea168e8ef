/*
 * Moves and zooms a camera rig once per frame, either gliding to a snap target or answering
 * touches. A running snap takes the whole frame, so touches wait until it is over. Otherwise the
 * pinch is handled before the pan, because a starting pinch wipes the pan's recorded steps and
 * last finger position. While a gesture is down its steps are recorded; on release their mean
 * becomes a velocity that shrinks each frame until it is too small to matter. Gestures keep within
 * the position and zoom limits, while a snap sets both directly.
 */
#include "ui/input/pinch_zoom.h"

#include <cmath>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

// Coasting ends below these.
constexpr float leastZoomStep = 0.001f;
constexpr float leastPanStep = 0.1f;

struct Registered {
    Ref<PinchZoom> rig;
};

}  // namespace

Ref<PinchZoom> PinchZoom::Instance() { return World::Get<Registered>().rig; }

void PinchZoom::OnCreate() {
    if (Instance()) throw std::logic_error("Singleton instance already exists");
    World::Get<Registered>().rig = this;
}

float PinchZoom::CurrentZoom() const { return childCamera->fieldOfView; }
void PinchZoom::SetCurrentZoom(float newZoom) { childCamera->fieldOfView = newZoom; }
void PinchZoom::ZoomBy(float change) { SetCurrentZoom(Clamp(CurrentZoom() + change, minZoom, maxZoom)); }

void PinchZoom::Reset() {
    pan = {};
    zoom = {};
    oldFinger.reset();
}

Vec3 PinchZoom::LimitPos(Vec3 position) const {
    return {Clamp(position.x, limits.left, limits.right), position.y, Clamp(position.z, limits.top, limits.bottom)};
}

Vec3 PinchZoom::InPanPlane(Vec2 step) const {
    return GetNode().Rotation() *
           (panPlane == PanPlanes::LocalXZRelative ? Vec3(step.x, 0.0f, step.y) : Vec3(step, 0.0f));
}

void PinchZoom::Pan(Vec2 inputDelta) {
    // A wider view moves further per pixel. At zoom 30 on a screen 1500 pixels high this is 0.04,
    // so with the default panSpeed a drag of 10 pixels moves 0.4 sideways and 0.8 along the other
    // axis.
    const float perPixel = CurrentZoom() / static_cast<float>(childCamera->PixelSize().y) * 2.0f;
    const Vec3 before = GetNode().Position();
    GetNode().SetPosition(LimitPos(before + InPanPlane(panSpeed * perPixel * inputDelta)));
    // Records the distance really moved after limiting, so pushing against a limit builds up no
    // momentum.
    pan.Record(GetNode().Position() - before);
}

void PinchZoom::StartSnappingTo(std::optional<Vec3> position, float newZoom) {
    snapToDestination = position;
    snapToZoom = newZoom;
    zoomBeforeSnapping = CurrentZoom();
}

void PinchZoom::RestorePreSnapZoom(std::optional<Vec3> snapToPos) {
    snapToDestination = snapToPos;
    // The stored zoom is used up: a second restore gets 0, which leaves the zoom alone.
    snapToZoom = std::exchange(zoomBeforeSnapping, 0.0f);
}

void PinchZoom::OnFrame() {
    if (IsSnapping()) return StepSnap();
    StepPinch();
    StepPan();
}

void PinchZoom::StepPinch() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (touches.size() != 2 || inputBlockers > 0) {
        if (zoom.state == TouchStates::Down) {
            zoom.Release();
        } else if (zoom.state == TouchStates::RecentlyUp) {
            // At the default rate a velocity of 1 becomes 0.85, then 0.7225, and falls below
            // leastZoomStep after 43 frames.
            zoom.velocity *= zoomDecelRate;
            ZoomBy(zoom.velocity);
            if (std::abs(zoom.velocity) < leastZoomStep) zoom = {};
        }
        return;
    }

    const std::array fingers{touches[0].position, touches[1].position};
    const std::array before = std::exchange(oldPinch, fingers);
    // On the first frame of a pinch the previous positions are stale, so it just sets the starting
    // point. Forgetting oldFinger makes the pan begin with a zero step when one finger is left.
    if (zoom.state != TouchStates::Down) {
        pan = {.state = pan.state};
        zoom = {.state = TouchStates::Down};
        oldFinger.reset();
        oldTouchMidPos = (fingers[0] + fingers[1]) * 0.5f;
        return;
    }

    const Vec2 middle = (before[0] + before[1]) * 0.5f;
    Pan(std::exchange(oldTouchMidPos, middle) - middle);
    const float distance = Distance(fingers[0], fingers[1]);
    // Two fingers on the same spot would divide by zero below.
    if (distance == 0.0f) return;
    const float oldZoom = CurrentZoom();
    // Fingers spreading from 200 to 250 pixels at zoom 20 give 20 * 200 / 250 = 16, a change of
    // -4: a narrower view, so closer.
    ZoomBy(oldZoom * Distance(before[0], before[1]) / distance - oldZoom);
    zoom.Record(CurrentZoom() - oldZoom);
}

void PinchZoom::StepPan() {
    const Input& input = Input::Instance();
    const bool oneFinger = input.TouchCount() == 1;
    // A press during coasting takes hold even when input is blocked. The fresh state has no
    // velocity, so the glide stops.
    const bool mayStart = pan.state == TouchStates::RecentlyUp || (oneFinger && inputBlockers == 0);

    if (pan.state == TouchStates::Down) {
        if (!input.PointerIsDown() || inputBlockers > 0) return pan.Release();
        // With two fingers down StepPinch does the panning; the pan stays down, ready for the
        // finger that remains.
        if (!oneFinger) return;
        Pan(oldFinger.value_or(input.PointerPosition()) - input.PointerPosition());
        oldFinger = input.PointerPosition();
    } else if (input.PointerWentDown() && mayStart) {
        pan = {.state = TouchStates::Down};
        oldFinger.reset();
    } else if (pan.state == TouchStates::RecentlyUp) {
        pan.velocity *= panDecelRate;
        GetNode().SetPosition(LimitPos(GetNode().Position() + pan.velocity));
        if (Length(pan.velocity) < leastPanStep) pan = {};
    }
}

void PinchZoom::StepSnap() {
    if (snapToDestination) {
        // The middle of the viewport is 0.5, so a point at 0.75 across gives an offset of 0.25,
        // and at the default speed a step of 2.5 this frame. Steps shrink as the point nears the
        // middle.
        const Vec3 offset = InPanPlane(Vec2(childCamera->WorldToViewport(*snapToDestination)) - 0.5f);
        if (LengthSquared(offset) < snapToThreshold) {
            snapToDestination.reset();
        } else {
            GetNode().SetPosition(GetNode().Position() + offset * snapToPanSpeed);
        }
    }
    if (snapToZoom == 0.0f) return;
    SetCurrentZoom(MoveTowards(CurrentZoom(), snapToZoom, snapToZoomSpeed));
    // MoveTowards stops exactly on its target, so comparing for equality works. At speed 1, going
    // from 20 to 12 takes 8 frames.
    if (CurrentZoom() == snapToZoom) snapToZoom = 0.0f;
}
