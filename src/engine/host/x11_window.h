#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

struct SDL_Window;

// Where the window is an X window, has the X server keep its last picture where it was when it grows, with this colour
// beside it, until the game has drawn it at its new size. Otherwise the server would show what lay in its memory.
void KeepPictureWhenResized(SDL_Window* window, std::uint32_t rgb);

// Where the window is an X window drawn through EGL, the game draws into a window of its own that fills it, and whose
// size only the game changes: just after a picture is shown, before the next begins. A software driver sizes its buffer
// for the window as a frame begins to draw and, when the frame is shown, puts up the whole buffer, whose rows it pads
// to whole tiles. Were the window to grow in between, as the player drags its corner, the padding would be shown as it
// lay in memory. This window cannot grow in between, and the one around it shows its own colour in what it has grown
// by.
class DrawnWindow {
public:
    // Null where the window is not an X window drawn through EGL; the caller then draws into the window itself.
    static std::unique_ptr<DrawnWindow> Open(SDL_Window* window, std::uint32_t rgb);
    DrawnWindow(const DrawnWindow&) = delete;
    DrawnWindow& operator=(const DrawnWindow&) = delete;
    ~DrawnWindow();

    // The size that the frame being drawn has, in pixels.
    Vec2i Size() const { return size; }
    // Shows the frame drawn, then takes the size of the window around it for the next.
    void Present();

private:
    struct Library;
    DrawnWindow(SDL_Window* window, std::unique_ptr<Library> library);

    SDL_Window* outer;
    std::unique_ptr<Library> library;
    unsigned long inner = 0;
    void* surface = nullptr;
    Vec2i size;
};
