#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "support/world_test.h"

// An empty world with a finger, on a screen where a pixel is a canvas unit.
class TouchTest : public WorldTest {
protected:
    static constexpr Vec2 middle{540, 960};

    TouchTest() { Screen::Resize({1080, 1920}); }

    // Each takes a frame.
    void Press(Vec2 point) { Report(TouchPhase::Began, point); }
    void Move(Vec2 point) { Report(TouchPhase::Moved, point); }
    void Release(Vec2 point) { Report(TouchPhase::Ended, point); }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    void Report(TouchPhase phase, Vec2 point) {
        Input::Instance().ReportTouch(0, phase, point);
        Frame();
    }
};
