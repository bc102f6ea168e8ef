/*
 * Checks the layers that lie over the started game: the blocker that swallows touches, and the
 * overlay layer that the interface camera draws. Both tests start the game and wait two seconds,
 * then compare the outcome with the layer switched on and off.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/services_test.h"
#include "ui/layers/fullscreen_blocker.h"
#include "ui/panels/panel_manager.h"

namespace {

using InterfaceLayers = ServicesTest;

TEST_F(InterfaceLayers, NoTouchGetsThroughTheBlocker) {
    Start();
    RunFor(2);
    const Vec2 button = FindControl("Splash/Start").value();
    for (const bool blocked : {true, false}) {
        FullscreenBlocker::Enable();
        // The blocker is still on from the first round when the second calls `Enable` again, so
        // one disabling must undo both calls.
        if (!blocked) FullscreenBlocker::DisableAfterFrame();
        Frames(2);
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Instance().ReportTouch(0, phase, button);
            Frame();
        }
        RunFor(2);
        EXPECT_EQ(PanelManager::IsPanelEnabled(PanelID::Splash), blocked);
    }
}

TEST_F(InterfaceLayers, TheInterfaceIsDrawnOnlyWhileItsCameraSeesIt) {
    Start();
    RunFor(2);
    const auto picture = [] { return World::Get<Renderer>().Capture(); };
    const auto shown = picture();
    // The exclusive or flips just the overlay bit, so doing it twice restores the mask and with it
    // the same picture.
    MasterManager::UICamera().layerMask ^= 1U << Renderer::overlayLayer;
    EXPECT_FALSE(picture() == shown);
    MasterManager::UICamera().layerMask ^= 1U << Renderer::overlayLayer;
    EXPECT_TRUE(picture() == shown);
}

}  // namespace
