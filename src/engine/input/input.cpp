/*
 * Gathers the host's reports between frames and turns them into one fixed picture per frame. Keys,
 * text, wheel and touches wait in the pending members until BeginFrame, scheduled for the input
 * phase, takes them over. Touch reports go through Apply one by one, and the first that must wait
 * keeps those behind it waiting too. Held keys skip the queue and change at once.
 */
#include "engine/input/input.h"

#include "engine/base/lists.h"
#include "engine/scene/world.h"

Input::Input() {
    World::Current().Schedule(Phase::Input, [this] { BeginFrame(); });
}

Input& Input::Instance() { return World::Get<Input>(); }

bool Input::KeyWentDown(Key key) const { return Includes(keys, key); }
bool Input::KeyIsHeld(Key key) const { return Includes(heldKeys, key); }
void Input::UseUp(Key key) { std::erase(keys, key); }

void Input::ReportHeld(Key key, bool held) {
    std::erase(heldKeys, key);
    if (held) heldKeys.push_back(key);
}

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) {
    pendingTouches.push_back({finger, phase, position});
}

void Input::CancelTouches() {
    pendingTouches.clear();
    // A touch that is already over is erased before its cancel is applied, and the cancel then
    // finds no finger and is dropped.
    for (const Touch& touch : touches) ReportTouch(touch.finger, TouchPhase::Cancelled, touch.position);
}

void Input::BeginFrame() {
    keys = std::exchange(pendingKeys, {});
    typed = std::exchange(pendingTyped, {});
    wheel = std::exchange(pendingWheel, 0.0f);

    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Clears last frame's phase and delta, so in Apply a Began or Moved touch is one that changed
    // in this frame.
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    while (!pendingTouches.empty() && Apply(pendingTouches.front())) pendingTouches.pop_front();
    if (!touches.empty()) pointerPosition = touches.front().position;
}

// False when the report has to wait for the next frame, because it would hide something that happened in this one.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (touches.empty()) pointerPosition = report.position;
        if (report.phase == TouchPhase::Began && (multiTouch || touches.empty())) touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // A press, move and release reported together show as Began, Moved and Ended in three
    // successive frames.
    if (report.IsOver() && touch->phase == TouchPhase::Moved) return false;

    touch->delta += report.position - touch->position;
    if (report.IsOver()) {
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    touch->position = report.position;
    return true;
}
