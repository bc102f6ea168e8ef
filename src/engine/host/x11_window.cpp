#include "engine/host/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

void KeepPictureWhenResized(SDL_Window* window, std::uint32_t rgb) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL has the library loaded already; the game does not link it, so that it also starts where there is none.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    using Change = int (*)(Display*, ::Window, unsigned long, XSetWindowAttributes*);
    using Flush = int (*)(Display*);
    const auto change = reinterpret_cast<Change>(SDL_LoadFunction(library, "XChangeWindowAttributes"));
    const auto flush = reinterpret_cast<Flush>(SDL_LoadFunction(library, "XFlush"));
    if (change && flush) {
        XSetWindowAttributes attributes{};
        // Opaque where the window has an alpha channel; the server keeps only as many bits as the window has.
        attributes.background_pixel = 0xFF000000UL | rgb;
        // Where it was rather than in the middle: a picture that the driver had begun at the old size before the
        // window grew still lands there, and the two agree.
        attributes.bit_gravity = NorthWestGravity;
        change(info.info.x11.display, info.info.x11.window, CWBackPixel | CWBitGravity, &attributes);
        flush(info.info.x11.display);
    }
    SDL_UnloadObject(library);
#else
    (void)window;
    (void)rgb;
#endif
}
