#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"

// Blurs and grades a finished picture.
class FinishingPass {
public:
    FinishingPass();

    void Apply(gl::Device& device, const gl::RenderTarget& picture, float blur, const ColorGrade& grade);
    // Makes the copies that finishing a picture of this size takes, where they are not made yet, and says whether
    // there were any to make: for a time before the first picture of that size is finished.
    bool GetReady(Vec2i pictureSize);

private:
    const gl::RenderTarget& Blurred(gl::Device& device, const gl::RenderTarget& picture, float blur);

    gl::Program blurring;
    gl::Program grading;
    std::optional<gl::RenderTarget> copy;
    std::array<std::optional<gl::RenderTarget>, 2> small;
};
