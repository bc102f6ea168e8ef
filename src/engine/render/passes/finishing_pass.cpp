#include "engine/render/passes/finishing_pass.h"

#include "engine/base/assets.h"
#include "engine/render/gl/saved_state.h"

namespace {

constexpr int blurHeight = 240;  // Blurring a small copy is cheap, and looks the same on any screen.
constexpr int blurRounds = 4;
constexpr float blurFadeIn = 5.0f;  // The small copy takes over gradually, so that a faint blur is not blocky.

// Says whether it made a new target.
bool Resize(std::optional<gl::RenderTarget>& target, Vec2i size) {
    if (target && target->Size() == size) return false;
    target.emplace(size);
    return true;
}

Vec2i BlurSize(Vec2i pictureSize) { return {std::max(1, pictureSize.x * blurHeight / pictureSize.y), blurHeight}; }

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

bool FinishingPass::GetReady(Vec2i pictureSize) {
    bool made = false;
    for (auto& target : small) made = Resize(target, BlurSize(pictureSize)) || made;
    if (Resize(copy, pictureSize)) {
        // Cleared at once, so that the driver finds its memory in this frame rather than in the one that shows it.
        const gl::SavedState saved;
        copy->Use();
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
        made = true;
    }
    return made;
}

const gl::RenderTarget& FinishingPass::Blurred(gl::Device& device, const gl::RenderTarget& picture, float blur) {
    const Vec2i size = BlurSize(picture.Size());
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
