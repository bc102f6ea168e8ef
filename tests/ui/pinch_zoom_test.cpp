/*
 * Drives a camera rig with simulated fingers and checks how far it moves and zooms. The fixture
 * puts a camera below the rig and starts at a zoom of 20. The tests then drag, pinch or snap, and
 * step frame by frame to see the result.
 */
#include "ui/input/pinch_zoom.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/touch_test.h"

namespace {

class PinchZoomRig : public TouchTest {
protected:
    PinchZoomRig() : rig(Root().AddChild("Rig").Add<PinchZoom>()) {
        rig.childCamera = rig.GetNode().AddChild("Camera").Add<Camera>();
        rig.SetCurrentZoom(20);
    }

    float X() const { return rig.GetNode().Position().x; }

    PinchZoom& rig;
};

TEST_F(PinchZoomRig, AFlickCoastsOnAsFarAsTheLimit) {
    rig.SetCameraLimits({.right = 8});
    Press(middle);
    for (const float x : {540.0f, 440.0f, 340.0f}) Move({x, 960});
    Release({340, 960});
    // The last two moves cover 200 of the 1920 pixels of the screen's height. At zoom 20 that
    // height is 40 units, so the rig has moved by about 4.17.
    EXPECT_NEAR(X(), 200 * 20 * 2 / 1920.0f, 0.01f);
    Frames(60);
    // The flick would carry on, but the rig stops exactly at the limit.
    EXPECT_EQ(X(), 8);
}

TEST_F(PinchZoomRig, SpreadingFingersZoomInUnlessItIsLocked) {
    auto& lock = Root().AddChild("Lock").Add<PinchZoomLock>();
    const auto moveSecondFinger = [this](TouchPhase phase, float distance) {
        Input::Instance().ReportTouch(1, phase, middle + Vec2(distance, 0));
        Frame();
    };
    Press(middle);
    moveSecondFinger(TouchPhase::Began, 100);
    moveSecondFinger(TouchPhase::Moved, 200);
    EXPECT_EQ(rig.CurrentZoom(), 20);

    lock.SetEnabled(false);
    Frame();
    moveSecondFinger(TouchPhase::Moved, 250);
    // The zoom changes by the ratio of the finger distances: 20 times 200 / 250 is 16. The spread
    // from 100 to 200 happened under the lock and is not made up for.
    EXPECT_FLOAT_EQ(rig.CurrentZoom(), 16);
}

TEST_F(PinchZoomRig, ASnapLandsOnItsZoom) {
    rig.StartSnappingTo({}, 21.5f);
    Frame();
    // A snap from 20 to 21.5 moves by 1 in the first frame and covers the remaining 0.5 in the
    // second, without overshooting.
    EXPECT_EQ(rig.CurrentZoom(), 21);
    Frame();
    EXPECT_EQ(rig.CurrentZoom(), 21.5f);
    EXPECT_FALSE(rig.IsSnapping());
}

}  // namespace
