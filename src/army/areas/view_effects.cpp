/*
 * Writes straight into the camera's settings; disabling the grade puts the default values back.
 */
#include "army/areas/view_effects.h"

#include "engine/render/camera.h"

void GradeLayer::OnEnable() { camera->grade = {.saturation = 1.08f, .contrast = 1.04f, .vignette = 0.25f}; }
void GradeLayer::OnDisable() { camera->grade = {}; }

void AnimatedBlur::SetPose(const Pose& pose) { camera->blur = pose.offset.x; }
