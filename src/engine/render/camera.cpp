/*
 * Derives the camera's matrices and its conversions between world, viewport and screen from the
 * node's pose, the field of view and the pixel size. Screen conversions go through the viewport
 * and only scale by the pixels. While enabled, the camera is in the drawn list.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/render/drawn_list.h"

void Camera::OnEnable() { DrawnList<Camera>::Add(this); }
void Camera::OnDisable() { DrawnList<Camera>::Remove(this); }

std::shared_ptr<const DepthTexture> Camera::GetDepthTexture() const {
    if (depthTextureMode == DepthTextureMode::None) {
        depthTexture.reset();
    } else if (!depthTexture || depthTexture->Size() != PixelSize()) {
        // A change of size replaces the texture; earlier holders keep the old one.
        depthTexture = std::make_shared<DepthTexture>(PixelSize());
    }
    return depthTexture;
}

Vec2i Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }
float Camera::Aspect() const { return Vec2(PixelSize()).x / Vec2(PixelSize()).y; }
Vec2 Camera::HalfViewAtOneUnit() const {
    return Vec2(Aspect(), 1.0f) * std::tan(fieldOfView * 0.5f * degreesToRadians);
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's pose: the position is taken off first, then the rotation undone.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the eye has no projection, and dividing by its depth would fail.
    if (seen.z == 0.0f) return {};
    return {Vec2(seen) / (HalfViewAtOneUnit() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // At 60 degrees, the top edge at distance 10 lies 5.77 above the centre.
    const Vec3 seen = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfViewAtOneUnit(), 1.0f) * point.z;
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1.0f); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1.0f)); }

Ray Camera::ViewportToRay(Vec2 point) const {
    const Vec3 ahead((point * 2.0f - 1.0f) * HalfViewAtOneUnit(), 1.0f);
    return {GetNode().Position(), GetNode().Rotation() * Normalized(ahead)};
}

Ray Camera::ScreenToRay(Vec2 point) const { return ViewportToRay(point / Vec2(PixelSize())); }
