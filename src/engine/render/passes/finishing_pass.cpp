#include "engine/render/passes/finishing_pass.h"

#include "engine/base/assets.h"

namespace {

constexpr int blurHeight = 240;  // Blurring a small copy is cheap, and looks the same on any screen.
constexpr int blurRounds = 4;
constexpr float blurFadeIn = 5.0f;  // The small copy takes over gradually, so that a faint blur is not blocky.

void Resize(std::optional<gl::RenderTarget>& target, Vec2i size) {
    if (!target || target->Size() != size) target.emplace(size);
}

}  // namespace

FinishingPass::FinishingPass()
    : blurring(gl::Device::wholeViewport, Assets::ReadText("shaders/blur.frag")),
      grading(gl::Device::wholeViewport, Assets::ReadText("shaders/grade.frag")) {}

void FinishingPass::Apply(gl::Device& device, const gl::RenderTarget& picture, float blur, const ColorGrade& grade) {
    const auto drawGraded = [&](const gl::RenderTarget& source, float opacity) {
        picture.Use();
        source.Colors().Bind();
        grading.Use();
        grading.Set("grade", Vec3(grade.saturation, grade.contrast, grade.vignette));
        grading.Set("tint", Vec4(grade.tint.Rgb(), 1.0f) * opacity);
        device.FillViewport();
    };

    glDisable(GL_BLEND);
    const gl::RenderTarget* blurred = blur > 0.0f ? &Blurred(device, picture, blur) : nullptr;
    const float blurOpacity = Clamp01(blur * blurFadeIn);
    if (grade != ColorGrade() && blurOpacity < 1.0f) {
        Resize(copy, picture.Size());
        picture.CopyTo(*copy);
        drawGraded(*copy, 1.0f);
    }
    glEnable(GL_BLEND);
    if (blurred) drawGraded(*blurred, blurOpacity);
}

const gl::RenderTarget& FinishingPass::Blurred(gl::Device& device, const gl::RenderTarget& picture, float blur) {
    const Vec2i size(std::max(1, picture.Size().x * blurHeight / picture.Size().y), blurHeight);
    for (auto& target : small) Resize(target, size);
    const gl::RenderTarget* source = &picture;
    blurring.Use();
    for (int round = 0; round < blurRounds; ++round) {
        const gl::RenderTarget& next = *small.at(round % 2);
        next.Use();
        source->Colors().Bind();
        blurring.Set("reach", (0.25f + (0.25f + static_cast<float>(round)) * Clamp01(blur)) / Vec2(size));
        device.FillViewport();
        source = &next;
    }
    return *source;
}
