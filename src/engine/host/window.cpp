/*
 * Opens the game's window with an OpenGL ES 3 context and turns SDL's events into calls on Input
 * and World. PumpEvents hands each event to Handle, which passes window events to
 * HandleWindowEvent and takes pointer positions through ToScreen into the picture's own
 * coordinates. Size and Present go to the DrawnWindow where one could be opened, and otherwise to
 * SDL's window, so callers need not know which is drawn into.
 */
#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/host/x11_window.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/graphics_error.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

constexpr Vec2i preferredSize{540, 960};
constexpr Vec2i smallestSize{225, 400};
constexpr int mouseFinger = 0;

Vec2i StartingSize() {
    constexpr int titleBarHeight = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return preferredSize;
    // The width follows from the height: a desktop 768 high leaves 720, which gives 405 by 720.
    // Multiplying first matters, as 540 / 960 in whole numbers is 0.
    const int height = Clamp(desktop.h - titleBarHeight, smallestSize.y, preferredSize.y);
    return {height * preferredSize.x / preferredSize.y, height};
}

// Where nothing names a display, SDL would still try each driver, and the Wayland library would print a complaint of
// its own before the game's sentence.
bool MayHaveDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint was asked for, so it counts even if it shows nothing.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

TouchPhase PhaseOf(Uint32 type) {
    if (type == SDL_FINGERDOWN || type == SDL_MOUSEBUTTONDOWN) return TouchPhase::Began;
    return type == SDL_FINGERUP || type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Moved;
}

void Paste() {
    // SDL allocates the text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Input::Instance().ReportText(text.get());
}

void HandleKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::Instance();
    // Read before the return below, so that letting go of Shift is reported as well as pressing
    // it.
    input.ReportHeld(Key::Shift, (event.keysym.mod & KMOD_SHIFT) != 0);
    const SDL_Keycode key = event.keysym.sym;
    if (event.type != SDL_KEYDOWN) return;
    if (key == SDLK_BACKSPACE) input.ReportKey(Key::Erase);
    // Only erasing repeats while its key is held; the keys below count once for each press.
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.ReportKey(Key::Back);
    if (key == SDLK_SPACE) input.ReportKey(Key::Space);
    if (key == SDLK_s) input.ReportKey(Key::S);
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) Paste();
}

}  // namespace

Window::Window(std::string_view title) {
    // Otherwise SDL would also make mouse events out of touches, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X11 this has SDL use EGL rather than GLX, without which DrawnWindow::Open returns null.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The order matters: HasDisplay can ask for the driver's name only once the video subsystem
    // has started, since before that SDL returns null.
    if (!MayHaveDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        // The destructor does not run for an object whose constructor throws, so what was started
        // is closed here.
        Close();
        throw GraphicsError("There is no display to open the game's window on.");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2i size = StartingSize();
    window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // Copied before Close, whose own SDL calls could replace the message. A window that could
        // not be created ends up here too, as the context is then still null.
        const std::string reason = SDL_GetError();
        Close();
        throw GraphicsError(fmt::format("The game needs OpenGL ES 3, which this machine does not offer ({}).", reason));
    }
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    // Turns a share from 0 to 1 into a byte at its place in 0xRRGGBB: 0.5 for red becomes 128,
    // shifted to 0x800000.
    const auto channel = [](float share, int shift) {
        return static_cast<std::uint32_t>(std::lround(share * 255.0f)) << shift;
    };
    constexpr Color bars = Renderer::barColor;
    const std::uint32_t barsRgb = channel(bars.r, 16) | channel(bars.g, 8) | channel(bars.b, 0);
    KeepPictureWhenResized(window, barsRgb);
    // Needs the context current, as SDL_GL_CreateContext has left it, because Open looks up the
    // current EGL context and surface.
    drawn = DrawnWindow::Open(window, barsRgb);
    // Comes after Open, because in EGL the interval applies to the surface that is current, and
    // Open may have changed it.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Close() {
    // Goes first, because its destructor gives SDL's surface back to the context and so needs both
    // context and window alive. The checks below let this run on a window that was only partly
    // opened.
    drawn.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::PumpEvents(double waitSeconds) {
    SDL_Event event;
    // Only the first event is waited for, so a paused game sleeps yet wakes as soon as something
    // happens; the loop then takes the rest without waiting.
    if (waitSeconds > 0.0 && SDL_WaitEventTimeout(&event, static_cast<int>(waitSeconds * 1000))) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vec2i Window::Size() const {
    if (drawn) return drawn->Size();
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    if (drawn) return drawn->Present();
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT: return World::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEWHEEL: return input.ReportWheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION:
            return input.ReportTouch(mouseFinger, TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.ReportTouch(mouseFinger, PhaseOf(event.type), MouseToScreen(event.button.x, event.button.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports fingers too, but they are not on the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            // Moved past the mouse's number, so that a finger SDL calls 0 becomes 1 and is not
            // mixed up with the mouse.
            return input.ReportTouch(static_cast<int>(event.tfinger.fingerId) + mouseFinger + 1, PhaseOf(event.type),
                                     ToScreen({event.tfinger.x, event.tfinger.y}));
        case SDL_TEXTINPUT: return input.ReportText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        default: return;
    }
}

void Window::HandleWindowEvent(int kind) {
    World& world = World::Current();
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetFocused(true);
        // The release of a finger held now may never reach this window, so its touch is cancelled
        // rather than left down.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Instance().CancelTouches(); return world.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return world.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return world.SetPaused(false);
        default: return;
    }
}

Vec2i Window::ScreenSize() const { return Screen::FitWithin(Size()); }

Vec2i Window::LargestScreenSize() const {
    SDL_Rect desktop;
    const int display = SDL_GetWindowDisplayIndex(window);
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Without a known display or a width to divide by, the present size is the best answer.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &desktop) != 0 || points.x <= 0) return ScreenSize();
    // The desktop is measured in points, so it is scaled by the window's pixels per point: 540
    // points drawn as 1080 pixels make a desktop 1920 wide count as 3840.
    const Vec2 pixels = Vec2(desktop.w, desktop.h) * Vec2(Size()) / Vec2(points);
    return glm::max(ScreenSize(), Screen::FitWithin({RoundToInt(pixels.x), RoundToInt(pixels.y)}));
}

Vec2 Window::ToScreen(Vec2 shareOfWindow) const {
    // The picture lies in the part of the window drawn, at its top left, which for a frame after the window changes
    // size is not yet the whole window.
    Vec2i whole;
    SDL_GL_GetDrawableSize(window, &whole.x, &whole.y);
    const Vec2 drawnSize = Size(), fromTop = shareOfWindow * Vec2(whole);
    // What the picture leaves free is split evenly between both sides: 1000 pixels around a
    // picture 540 wide leave bars of 230.
    const Vec2 bars = (Size() - Screen::Size()) / 2;
    // Window heights count down from the top and the screen's count up from the bottom, hence the
    // flip. A point on the left or lower bar comes out negative.
    return Vec2(fromTop.x, drawnSize.y - fromTop.y) - bars;
}

Vec2 Window::MouseToScreen(int x, int y) const {
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // The mouse comes in whole points, so half a point is added to aim at the middle of one, and
    // dividing gives the share of the window that ToScreen expects.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(points));
}
