/*
 * Checks how touches and keys reported between frames are handed to the game. Reports are queued
 * and spread over frames, so that a quick gesture does not lose its phases.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace {

using InputTest = WorldTest;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenToBeginMoveAndEnd) {
    Input& input = Input::Instance();
    // A move without a beginning belongs to no touch and has to be dropped, or it would appear in
    // the first frame.
    input.ReportTouch(0, TouchPhase::Moved, {5, 5});
    input.ReportTouch(0, TouchPhase::Began, {10, 10});
    input.ReportTouch(0, TouchPhase::Moved, {20, 10});
    input.ReportTouch(0, TouchPhase::Moved, {30, 10});
    input.ReportTouch(0, TouchPhase::Ended, {30, 10});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Frame();
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        // The two moves are merged into one frame, from 10 by way of 20 to 30, which makes 20.
        EXPECT_EQ(input.Touches()[0].delta, phase == TouchPhase::Moved ? Vec2(20, 0) : Vec2(0));
    }
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerNeedsMultiTouchAndTheBackKeyLastsOneFrame) {
    Input& input = Input::Instance();
    input.multiTouch = false;
    input.ReportTouch(1, TouchPhase::Began, {10, 10});
    input.ReportTouch(2, TouchPhase::Began, {50, 50});
    input.ReportKey(Key::Back);
    Frame();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.KeyWentDown(Key::Back));
    // The cancellation shows up as a phase in the next frame; the touch does not simply vanish.
    input.CancelTouches();
    Frame();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input.KeyWentDown(Key::Back));
}

}  // namespace
