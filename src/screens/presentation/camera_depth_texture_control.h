#pragma once

#include "engine/render/camera.h"

// Gives the camera beside it a depth-texture mode each time it is switched on, for the effects that read the depths.
class CameraDepthTextureControl final : public Component {
public:
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

private:
    void OnEnable() override;
};
