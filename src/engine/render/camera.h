#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

// What a finishing pass does to a camera's picture. As it is made, it changes nothing.
struct ColorGrade {
    float saturation = 1.0f;
    float contrast = 1.0f;
    float vignette = 0.0f;  // How far the corners darken, from 0 to 1.
    Color tint;

    bool operator==(const ColorGrade&) const = default;
};

// What a camera keeps of its drawing besides the picture.
enum class DepthTextureMode { None, Depth };

// Looks along its node's forward axis and draws the layers it sees, to the screen or to a texture. If it sees an
// environment, that brings the light and the sky. Its conversions work whether or not anything is ever drawn.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // Vertical.
    float nearClip = 0.3f;
    float farClip = 400.0f;
    std::uint32_t layerMask = ~0U;
    int order = 0;  // Higher cameras draw later.

    // Without an environment the picture starts as this colour, shading up into the second one if there is one. A
    // screen camera with a transparent background draws over the cameras before it.
    Color background = Color::Hex(0xD4F0FF);
    std::optional<Color> backgroundTop;
    std::shared_ptr<RenderTexture> target;  // The screen when empty.

    // These two apply to the screen, beneath the widgets.
    float blur = 0.0f;  // From 0 to 1.
    ColorGrade grade;

    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    // While the mode asks for depths: those of the camera's last drawing, at its pixel size. Empty otherwise.
    std::shared_ptr<const DepthTexture> GetDepthTexture() const;

    bool Sees(int layer) const { return (layerMask >> layer & 1U) != 0; }
    Vec2i PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1), the screen likewise in pixels. In both, z is the
    // distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 HalfViewAtOneUnit() const;

    mutable std::shared_ptr<DepthTexture> depthTexture;
};
