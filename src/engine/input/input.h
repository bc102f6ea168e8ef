#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Back, Space, Erase, Shift, S };

// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // Screen pixels from the bottom left.
    Vec2 delta;     // Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What the player's fingers and keys do in this frame. The host reports events as they come; they take effect at the
// start of the next frame, and every touch is seen to begin and to end in frames of their own.
class Input {
public:
    Input();
    static Input& Instance();

    const std::vector<Touch>& Touches() const { return touches; }  // Oldest first.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    Vec2 PointerPosition() const { return pointerPosition; }  // Where the first finger is, or the pointer last was.
    bool PointerWentDown() const { return !touches.empty() && touches.front().phase == TouchPhase::Began; }
    bool PointerIsDown() const { return !touches.empty() && !touches.front().IsOver(); }
    bool PointerWentUp() const { return !touches.empty() && touches.front().IsOver(); }
    float Wheel() const { return wheel; }  // Notches; positive is away from the player.

    bool KeyWentDown(Key key) const;
    bool KeyIsHeld(Key key) const;
    const std::string& TypedText() const { return typed; }
    // Nothing else hears this press.
    void UseUp(Key key);

    // When off, a second finger is ignored.
    bool multiTouch = true;

    // For the host. A move with no finger down only moves the pointer.
    void ReportTouch(int finger, TouchPhase phase, Vec2 position);
    void ReportKey(Key key) { pendingKeys.push_back(key); }
    void ReportHeld(Key key, bool held);
    void ReportText(std::string_view text) { pendingTyped += text; }
    void ReportWheel(float notches) { pendingWheel += notches; }
    void CancelTouches();

private:
    void BeginFrame();
    bool Apply(const Touch& report);

    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::vector<Key> heldKeys;
    std::string typed;
    Vec2 pointerPosition;
    float wheel = 0.0f;

    std::deque<Touch> pendingTouches;
    std::vector<Key> pendingKeys;
    std::string pendingTyped;
    float pendingWheel = 0.0f;
};
