#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_list.h"
#include "engine/render/gl/saved_state.h"
#include "engine/render/passes/finishing_pass.h"
#include "engine/render/passes/model_pass.h"
#include "engine/render/passes/rehearsal.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/render/passes/sprite_pass.h"

namespace {

std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Ref<Camera>> cameras = DrawnList<Camera>::All();
    std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return cameras;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// What is drawn, and for the window also what it shows: the last picture that was finished.
struct ScreenPicture {
    std::unique_ptr<gl::RenderTarget> target;
    std::unique_ptr<gl::RenderTarget> shown;
    // Made ahead for the size that the window is changing to: a target, and the next once the first is shown.
    std::vector<std::unique_ptr<gl::RenderTarget>> spares;

    // A cleared picture, so that the driver finds its memory now rather than in the frame that first draws on it.
    static std::unique_ptr<gl::RenderTarget> Made(Vec2i size) {
        auto picture = std::make_unique<gl::RenderTarget>(size, gl::RenderTarget::Kind::Deep);
        const gl::SavedState saved;
        picture->Use();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFlush();
        return picture;
    }

    std::unique_ptr<gl::RenderTarget> Take(Vec2i size) {
        const auto spare =
            std::find_if(spares.begin(), spares.end(), [&](const auto& picture) { return picture->Size() == size; });
        if (spare == spares.end()) return std::make_unique<gl::RenderTarget>(size, gl::RenderTarget::Kind::Deep);
        std::unique_ptr<gl::RenderTarget> taken = std::move(*spare);
        spares.erase(spare);
        return taken;
    }
};

}  // namespace

Renderer::Renderer() : rehearsal(std::make_unique<Rehearsal>()) {}
Renderer::~Renderer() = default;

DrawStats Renderer::LastFrame() const { return device ? device->Stats() : DrawStats(); }

void Renderer::DrawToWindow(Vec2i windowSize) {
    if (DrawFrame(true)) {
        ScreenPicture& screen = device->Get<ScreenPicture>();
        std::swap(screen.target, screen.shown);
    }
    RedrawToWindow(windowSize);
}

bool Renderer::RedrawToWindow(Vec2i windowSize) {
    if (!device || !device->Get<ScreenPicture>().shown) return false;
    const gl::RenderTarget& picture = *device->Get<ScreenPicture>().shown;
    const Vec2i size = picture.Size(), corner = (windowSize - size) / 2;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Whatever the window's size: the driver may learn of a new one before the window's events tell it, and the part
    // of its new buffer that the picture leaves would be shown as it was found, as noise.
    Clear(barColor);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

bool Renderer::HasShownPicture() const { return device && device->Get<ScreenPicture>().shown; }

bool Renderer::GetSurfacesReady(Vec2i size) {
    if (!device) return true;
    ScreenPicture& screen = device->Get<ScreenPicture>();
    std::erase_if(screen.spares, [&](const auto& picture) { return picture->Size() != size; });
    const auto ofTheSize = [&](const std::unique_ptr<gl::RenderTarget>& picture) {
        return picture && picture->Size() == size;
    };
    constexpr int picturesDrawn = 2;  // The target and the one shown.
    if (ofTheSize(screen.target) + ofTheSize(screen.shown) + std::ssize(screen.spares) < picturesDrawn) {
        screen.spares.push_back(ScreenPicture::Made(size));
        return false;
    }
    if (device->Get<ScenePass>().GetSurfaceReady(*device, size)) return false;
    // Last, and with the frame after drawn at the new size: a blurred picture of the size before would make its own.
    device->Get<FinishingPass>().GetReady(size);
    return true;
}

void Renderer::Rehearse(std::function<void(gl::Device& device, const gl::RenderTarget& target)> scene) {
    rehearsal->Add(std::move(scene));
}

bool Renderer::RehearseNext() {
    if (!device) device = std::make_unique<gl::Device>();
    return rehearsal->Step(*device);
}

bool Renderer::PrepareAhead() {
    if (!device) return true;
    // In about the order in which the game first needs them: the scene's, then the finish of a blurred screen's.
    if (!device->Has<ScenePass>()) return device->Get<ScenePass>(), true;
    if (device->Get<ModelPass>().CompileAhead()) return true;
    if (!device->Has<SpritePass>()) return device->Get<SpritePass>(), true;
    if (!device->Has<FinishingPass>()) return device->Get<FinishingPass>(), true;
    if (RehearseNext()) return true;
    // Last, the surfaces that a picture of the screen's size is drawn and finished on.
    return device->Get<ScenePass>().GetSurfaceReady(*device, Screen::Size()) ||
           device->Get<FinishingPass>().GetReady(Screen::Size());
}

void Renderer::PrepareOverlayAhead() {
    if (device && overlayAhead) overlayAhead(*device);
}

bool Renderer::HasAnythingToShow() const { return overlay || !DrawnList<Camera>::All().empty(); }

void Renderer::Draw() {
    // The world would only log a failure, and the caller would be handed a stale picture.
    std::exception_ptr failure;
    World::Current().Draw([&] {
        try {
            DrawFrame(false);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) std::rethrow_exception(failure);
}

Picture Renderer::Capture() {
    Draw();
    return device->Get<ScreenPicture>().target->Read();
}

Picture Renderer::Capture(Camera& camera, Vec2i size) {
    const auto film = std::make_shared<RenderTexture>(size);
    const auto usualTarget = std::exchange(camera.target, film);
    try {
        Draw();
    } catch (...) {
        camera.target = usualTarget;
        throw;
    }
    camera.target = usualTarget;
    return device->TargetOf(*film).Read();
}

bool Renderer::DrawFrame(bool forWindow) {
    if (!device) device = std::make_unique<gl::Device>();
    // A screen is never shown half painted. Where the window has a picture to go on showing, a new screen's pictures
    // are painted beside the frames that go on, rather than in one frame that would stop for them.
    const bool mayWait = forWindow && device->Get<ScreenPicture>().shown != nullptr;
    device->BeginFrame();
    device->SmoothEdges(!forWindow || !device->DrawsInSoftware());
    std::unique_ptr<gl::RenderTarget>& picture = device->Get<ScreenPicture>().target;
    if (!picture || picture->Size() != Screen::Size()) picture = device->Get<ScreenPicture>().Take(Screen::Size());

    auto& scene = device->Get<ScenePass>();
    std::vector<SceneView> screenViews;
    float blur = 0.0f;
    ColorGrade grade;
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (camera == overlayCamera) continue;
        if (camera->target) {
            const SceneView view = SceneView::Of(*camera);
            scene.Draw(*device, {&view, 1}, Colors::clear, device->TargetOf(*camera->target));
            continue;
        }
        screenViews.push_back(SceneView::Of(*camera));
        blur = std::max(blur, camera->blur);
        if (camera->grade != ColorGrade()) grade = camera->grade;
    }
    const bool showsOverlay = overlay && (!overlayCamera || overlayCamera->Sees(overlayLayer));
    if (!showsOverlay || !overlayHidesScene || !overlayHidesScene()) {
        scene.Draw(*device, screenViews, barColor, *picture);
        if (blur > 0.0f || grade != ColorGrade()) device->Get<FinishingPass>().Apply(*device, *picture, blur, grade);
    } else if (!screenViews.empty()) {
        // A scene beneath a screen that covers it, such as the game's as it starts beneath the loading screen, would
        // meet all of this in the frame that first shows it. One thing a frame, so that the frames that cover it stay
        // short.
        const Vec2i size = picture->Size();
        if (!scene.GetSurfaceReady(*device, size) && !scene.GetViewsReady(*device, screenViews) &&
            (blur > 0.0f || grade != ColorGrade())) {
            device->Get<FinishingPass>().GetReady(size);
        }
    }

    picture->Use();
    glEnable(GL_BLEND);
    bool finished = true;
    try {
        finished = !showsOverlay || overlay(*device, picture->Size(), mayWait);
    } catch (...) {
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        throw;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    return finished;
}
