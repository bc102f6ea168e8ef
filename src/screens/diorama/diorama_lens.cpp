/*
 * Recomputes the field of view each frame by scaling the tangent of its half angle, not the angle:
 * 40 degrees at a stretch of 1.25 becomes about 49.
 */
#include "screens/diorama/diorama_lens.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

void DioramaLens::OnLateFrame() {
    const float stretch = Canvas::ScreenSize().y / Canvas::referenceSize.y;
    const float halfHeight = std::tan(0.5f * referenceFieldOfView * degreesToRadians) * stretch;
    GetNode().Get<Camera>()->fieldOfView = 2.0f * std::atan(halfHeight) * radiansToDegrees;
}
