/*
 * Checks that the control copies its depth mode to the camera on the same node at the moment it is
 * switched on, and not when its field is changed.
 */
#include "screens/presentation/camera_depth_texture_control.h"

#include "support/world_test.h"

namespace {

using CameraDepthTextureControlTest = WorldTest;

TEST_F(CameraDepthTextureControlTest, TheCameraTakesTheModeEachTimeTheControlIsSwitchedOn) {
    Node& node = World::Current().Root().AddChild("Camera");
    Camera& camera = node.Add<Camera>();
    auto& control = node.Add<CameraDepthTextureControl>();
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::None);
    control.depthTextureMode = DepthTextureMode::Depth;
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::None);  // Only on being switched on.

    control.SetEnabled(false);
    control.SetEnabled(true);
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::Depth);
    EXPECT_NE(camera.GetDepthTexture(), nullptr);

    // The camera is put back to None first, so that the mode can only have come from the node
    // being switched on again.
    camera.depthTextureMode = DepthTextureMode::None;
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::Depth);
}

}  // namespace
