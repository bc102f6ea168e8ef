#include "engine/host/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/speaker.h"
#include "engine/host/window.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/drawing/art_sizes.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double pausedWaitSeconds = 0.5;

}  // namespace

void RunMainLoop(Window& window) {
    World& world = World::Current();
    Speaker speaker;
    const Action draw = [&window] {
        World::Get<Renderer>().DrawToWindow(window.Size());
        window.Present();
    };
    const Action redraw = [&window] {
        if (World::Get<Renderer>().RedrawToWindow(window.Size())) window.Present();
    };

    // Stopped and joined when the loop ends.
    const std::jthread artReader(ArtSizes::ReadAhead);
    bool preparing = true;
    bool paintingAhead = true;
    bool paintingsTurn = false;
    int framesWithoutPainting = 0;
    int framesWithoutPreparing = 0;
    int builds = World::Get<Scenes>().Builds();
    bool startsDeferred = false;
    Vec2i windowSize = window.Size();
    Screen::Resize(window.ScreenSize());
    Screen::MayGrowTo(window.LargestScreenSize());
    Vec2i surfacesMadeFor = Screen::Size();

    auto nextFrame = SteadyClock::now();
    while (!world.QuitRequested() && !world.Failure()) {
        window.PumpEvents(world.IsPaused() ? pausedWaitSeconds : 0.0);
        speaker.SetSuspended(world.IsPaused());
        if (world.IsPaused()) continue;

        // A scene is built at the end of a frame, and starts in the next one, in which its screens are first set up and
        // then first drawn. Each of the three would hold the picture for a frame or more, and together for several: the
        // window is shown its last picture once more after the building and again in the frame that starts the scene,
        // whose own picture comes in the frame after. A scene that starts beneath a picture kept from the one before
        // has nothing of its own to draw yet, and that picture goes on moving in its starting frame.
        const bool startingUnseen = World::Get<Scenes>().Builds() != builds && !World::Get<Scenes>().StartsCovered();
        builds = World::Get<Scenes>().Builds();
        // A window of a new size has the driver make a new buffer for it, a long wait at a large size, and a picture
        // of a new size new surfaces to be drawn on, each a long wait of its own: in one frame they would hold the
        // picture for as long as all of them. The last picture is shown in the new window first, with bars beside
        // it; then the game goes on at the size before, in the middle of the window, while the surfaces are made one
        // after each frame; and the frame after the last of them is drawn at the new size.
        const Vec2i drawnSize = std::exchange(windowSize, window.Size());
        const bool resized = windowSize != drawnSize;
        const Vec2i screenSize = window.ScreenSize();
        if (Screen::Size() != screenSize &&
            (surfacesMadeFor == screenSize || !window.IsVisible() || !World::Get<Renderer>().HasShownPicture())) {
            Screen::Resize(screenSize);
        }
        // The first picture is the first scene's, not an empty window a frame before it.
        const bool drawing = window.IsVisible() && World::Get<Renderer>().HasAnythingToShow();
        world.Step(drawing ? (resized || startingUnseen ? redraw : draw) : nullptr);
        if (drawing && !resized && Screen::Size() != screenSize && surfacesMadeFor != screenSize) {
            bool ready = false;
            // Where one cannot be made, the first frame at the new size meets the failure again, and reports it.
            if (!world.Guard("drawing", [&] { ready = World::Get<Renderer>().GetSurfacesReady(screenSize); })) {
                ready = true;
            }
            if (ready) surfacesMadeFor = screenSize;
        }
        if (World::Get<Scenes>().Builds() != builds) {
            if (window.IsVisible()) redraw();
            // The building took this frame's end: the picture that covers the new scene moves once more before the
            // scene's start takes the next.
            if (World::Get<Scenes>().StartsCovered()) {
                world.DeferStarts();
                startsDeferred = true;
            }
        }
        // The frame before the start is short, and the start is long: waiting for the next frame's time in between
        // would only hold the cover's picture for longer.
        const bool startsNext = World::Get<Scenes>().Builds() == builds && std::exchange(startsDeferred, false);

        // Where the display does not pace the frames, or is faster than wanted, the clock does.
        nextFrame =
            std::max(nextFrame + std::chrono::nanoseconds(std::nano::den / world.targetFrameRate), SteadyClock::now());
        if (startsNext) nextFrame = SteadyClock::now();
        // A frame that left time to spare spends it on what later frames would otherwise stop for. The programs and
        // the art of the screens to come take turns, so that neither waits long for the other. On a busy machine few
        // frames have time to spare, and the art is painted beside the frames anyway: every so many frames it has its
        // turn whether or not there is time for it: every fourth frame, a few milliseconds, so that the screens that
        // may open from the title are walked before the player can tap on it. So have the programs, for there are few
        // of them and they must be ready before the splash is over, or the title's first frame stops to compile them.
        constexpr int mostFramesWithoutPainting = 4;
        constexpr int mostFramesWithoutPreparing = 4;
        const bool spareTime = window.IsVisible() && SteadyClock::now() < nextFrame;
        paintingsTurn = paintingAhead && window.IsVisible() &&
                        (spareTime ? !paintingsTurn || !preparing : framesWithoutPainting >= mostFramesWithoutPainting);
        if (paintingsTurn) {
            framesWithoutPainting = 0;
            // A failure is reported once: the screens are then painted as they open.
            paintingAhead = world.Guard("painting ahead", [] { World::Get<Renderer>().PrepareOverlayAhead(); });
        } else {
            ++framesWithoutPainting;
            ++framesWithoutPreparing;
            if (preparing && window.IsVisible() &&
                (spareTime || framesWithoutPreparing >= mostFramesWithoutPreparing)) {
                framesWithoutPreparing = 0;
                const bool failed =
                    !world.Guard("preparing to draw", [&] { preparing = World::Get<Renderer>().PrepareAhead(); });
                if (failed) preparing = false;
            }
        }
        std::this_thread::sleep_until(nextFrame);
    }
}
