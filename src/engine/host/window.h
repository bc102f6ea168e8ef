#pragma once

#include <memory>
#include <string_view>

#include "engine/base/math.h"

class DrawnWindow;

struct SDL_Window;
union SDL_Event;

// The phone-shaped window that stands in for a phone's screen. It turns the desktop's events into the world's: the left
// mouse button is a finger, Escape is the back key, minimising is pausing, and closing, SIGINT and SIGTERM ask to quit.
class Window {
public:
    // Throws a GraphicsError when there is no display or no OpenGL ES 3.
    explicit Window(std::string_view title);
    Window(const Window&) = delete;
    ~Window();

    // Passes the events that have come on to the running world, waiting up to so long for the first.
    void PumpEvents(double waitSeconds = 0.0);
    bool IsVisible() const;
    Vec2i Size() const;  // In pixels, side bars included.
    // The largest picture of a phone's shape that the window holds. The host makes it the screen's size once it can
    // draw at it; until then the picture of the size before is shown in the middle.
    Vec2i ScreenSize() const;
    // The same for the window as large as its display allows.
    Vec2i LargestScreenSize() const;
    void Present();

private:
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    Vec2 ToScreen(Vec2 shareOfWindow) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<DrawnWindow> drawn;
};
