/*
 * Copies the chosen mode to the node's camera on enabling; without a camera nothing happens.
 */
#include "screens/presentation/camera_depth_texture_control.h"

#include "engine/scene/node.h"

void CameraDepthTextureControl::OnEnable() {
    if (const Ref<Camera> camera = GetNode().Get<Camera>()) camera->depthTextureMode = depthTextureMode;
}
