#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/render/draw_stats.h"
#include "engine/render/picture.h"

class Camera;
class Rehearsal;

namespace gl {
class Device;
class RenderTarget;
}  // namespace gl

// Draws the world: the cameras that have textures, then those of the screen, their blur and grade, and the overlay.
// It touches OpenGL only once a picture is asked for; if there is none to be had, it throws GraphicsError.
class Renderer {
public:
    // Called with the screen's picture as the target, blending on, and depth testing and culling off. Where it may
    // wait, it may leave a picture that it is not ready to finish, saying so, and the window keeps showing the last.
    using Overlay = std::function<bool(gl::Device& device, Vec2i size, bool mayWait)>;

    Renderer();
    ~Renderer();

    void SetOverlay(Overlay drawOverlay) { overlay = std::move(drawOverlay); }
    // Gets a little of what the overlay may show later ready, without drawing.
    void SetOverlayAhead(std::function<void(gl::Device& device)> prepare) { overlayAhead = std::move(prepare); }
    // While this holds, the overlay covers every pixel, and the cameras of the screen are spared.
    std::function<bool()> overlayHidesScene;
    // The camera that draws the overlay and nothing else, as long as it sees the overlay's layer. Without one the
    // overlay is always drawn.
    Ref<Camera> overlayCamera;
    static constexpr int overlayLayer = 5;
    // Beside the picture in a window of another shape, and behind a scene that no camera clears.
    static constexpr Color barColor = Color::Hex(0x1B1429);

    // For World::Step to call, with the window's context current. The picture is centred, with bars beside it.
    void DrawToWindow(Vec2i windowSize);
    // Puts the last picture drawn for the window in it again, as it was, and says whether there was one.
    bool RedrawToWindow(Vec2i windowSize);
    // Whether there is a finished picture for the window to go on showing.
    bool HasShownPicture() const;
    // Makes the next of the surfaces that a picture of this size is drawn and finished on, cleared, and says whether
    // all of them are there now. A window that changes size goes on showing pictures of the size before, with bars
    // beside them, while these are made one a frame: at a large size each is many megabytes that the system must find,
    // and all of them in one frame would stand the picture still for as long.
    bool GetSurfacesReady(Vec2i size);
    // Gets one more thing ready that a frame to come would otherwise stop for: first the programs that drawing will
    // need, then the rehearsal of each way of drawing with them (see Rehearsal), then the surfaces that a picture of
    // the screen's size is drawn on. For the window's time between frames, with its context current. False once all
    // is ready; until the first frame is drawn it waits for the device.
    bool PrepareAhead();
    // Once that is done: gets a little of what the overlay may show later ready, for the same spare time.
    void PrepareOverlayAhead();
    // A way of drawing that lies outside the renderer, to rehearse.
    void Rehearse(std::function<void(gl::Device& device, const gl::RenderTarget& target)> scene);
    // Draws the next way still to rehearse unseen, and says whether there was one.
    bool RehearseNext();
    // Whether a picture would show anything: before the first scene has a camera or a canvas, it would be empty.
    bool HasAnythingToShow() const;
    // Draws the screen now, with or without a window, and keeps the picture to itself.
    void Draw();
    // Draws the screen now, with or without a window, and reads the picture back.
    Picture Capture();
    // What an enabled camera sees, at any size and without the widgets.
    Picture Capture(Camera& camera, Vec2i size);

    DrawStats LastFrame() const;

private:
    // A frame for the window may leave edges rough where smoothing them would cost its frame rate; a still never does.
    // Says whether the picture was finished: one for the window may wait for the overlay.
    bool DrawFrame(bool forWindow);

    Overlay overlay;
    std::function<void(gl::Device& device)> overlayAhead;
    std::unique_ptr<gl::Device> device;
    std::unique_ptr<Rehearsal> rehearsal;
};
