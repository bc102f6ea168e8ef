#include "engine/host/x11_window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

// SDL has the library loaded already; the game does not link it, so that it also starts where there is none.
struct XFunctions {
    using Change = int (*)(Display*, ::Window, unsigned long, XSetWindowAttributes*);
    using Create = ::Window (*)(Display*, ::Window, int, int, unsigned, unsigned, unsigned, unsigned long,
                                unsigned long);
    using Map = int (*)(Display*, ::Window);
    using Resize = int (*)(Display*, ::Window, unsigned, unsigned);
    using Destroy = int (*)(Display*, ::Window);
    using Flush = int (*)(Display*);

    template <typename Loaded = XFunctions>
    static std::unique_ptr<Loaded> Load(Display* display) {
        auto library = std::make_unique<Loaded>();
        library->display = display;
        library->handle = SDL_LoadObject("libX11.so.6");
        if (!library->handle) return nullptr;
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(library->handle, name));
            return function != nullptr;
        };
        const bool found = find(library->change, "XChangeWindowAttributes") &&
                           find(library->create, "XCreateSimpleWindow") && find(library->map, "XMapWindow") &&
                           find(library->resize, "XResizeWindow") && find(library->destroy, "XDestroyWindow") &&
                           find(library->flush, "XFlush");
        return found ? std::move(library) : nullptr;
    }
    XFunctions() = default;
    XFunctions(const XFunctions&) = delete;
    XFunctions& operator=(const XFunctions&) = delete;
    ~XFunctions() {
        if (handle) SDL_UnloadObject(handle);
    }

    Display* display = nullptr;
    void* handle = nullptr;
    Change change = nullptr;
    Create create = nullptr;
    Map map = nullptr;
    Resize resize = nullptr;
    Destroy destroy = nullptr;
    Flush flush = nullptr;
};

bool X11WindowOf(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// Opaque where the window has an alpha channel; the server keeps only as many bits as the window has.
unsigned long Opaque(std::uint32_t rgb) { return 0xFF000000UL | rgb; }

}  // namespace

struct DrawnWindow::Library : XFunctions {
    // What SDL drew into before, given back to it when the game's own window closes.
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface sdlSurface = EGL_NO_SURFACE;
};

void KeepPictureWhenResized(SDL_Window* window, std::uint32_t rgb) {
    SDL_SysWMinfo info;
    if (!X11WindowOf(window, info)) return;
    const std::unique_ptr<XFunctions> x = XFunctions::Load(info.info.x11.display);
    if (!x) return;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = Opaque(rgb);
    // Where it was rather than in the middle: a picture that the driver had begun at the old size before the window
    // grew still lands there, and the two agree.
    attributes.bit_gravity = NorthWestGravity;
    x->change(x->display, info.info.x11.window, CWBackPixel | CWBitGravity, &attributes);
    x->flush(x->display);
}

std::unique_ptr<DrawnWindow> DrawnWindow::Open(SDL_Window* window, std::uint32_t rgb) {
    SDL_SysWMinfo info;
    if (!X11WindowOf(window, info)) return nullptr;
    std::unique_ptr<Library> x = XFunctions::Load<Library>(info.info.x11.display);
    if (!x) return nullptr;
    // SDL draws through GLX where it does not use EGL, and then there is no EGL context current.
    x->eglDisplay = eglGetCurrentDisplay();
    x->context = eglGetCurrentContext();
    x->sdlSurface = eglGetCurrentSurface(EGL_DRAW);
    EGLint configId = 0, found = 0;
    EGLConfig config = nullptr;
    if (x->context == EGL_NO_CONTEXT || !eglQueryContext(x->eglDisplay, x->context, EGL_CONFIG_ID, &configId)) {
        return nullptr;
    }
    const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(x->eglDisplay, wanted, &config, 1, &found) || found != 1) return nullptr;

    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // Of the outer window's visual, as the context's configuration is, with no events of its own: the pointer's reach
    // the outer window as they always have.
    const ::Window inner = x->create(x->display, info.info.x11.window, 0, 0, static_cast<unsigned>(size.x),
                                     static_cast<unsigned>(size.y), 0, 0, Opaque(rgb));
    if (!inner) return nullptr;
    XSetWindowAttributes attributes{};
    attributes.bit_gravity = NorthWestGravity;
    x->change(x->display, inner, CWBitGravity, &attributes);
    x->map(x->display, inner);
    x->flush(x->display);

    const EGLSurface surface = eglCreateWindowSurface(x->eglDisplay, config, inner, nullptr);
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(x->eglDisplay, surface, surface, x->context)) {
        if (surface != EGL_NO_SURFACE) eglDestroySurface(x->eglDisplay, surface);
        eglMakeCurrent(x->eglDisplay, x->sdlSurface, x->sdlSurface, x->context);
        x->destroy(x->display, inner);
        x->flush(x->display);
        return nullptr;
    }
    std::unique_ptr<DrawnWindow> drawn(new DrawnWindow(window, std::move(x)));
    drawn->inner = inner;
    drawn->surface = surface;
    drawn->size = size;
    return drawn;
}

DrawnWindow::DrawnWindow(SDL_Window* window, std::unique_ptr<Library> library)
    : outer(window), library(std::move(library)) {}

DrawnWindow::~DrawnWindow() {
    Library& x = *library;
    eglMakeCurrent(x.eglDisplay, x.sdlSurface, x.sdlSurface, x.context);
    eglDestroySurface(x.eglDisplay, surface);
    x.destroy(x.display, inner);
    x.flush(x.display);
}

void DrawnWindow::Present() {
    Library& x = *library;
    eglSwapBuffers(x.eglDisplay, surface);
    // Before anything of the next frame is drawn, so that the driver sizes its buffer for the window as it now is.
    Vec2i wanted;
    SDL_GL_GetDrawableSize(outer, &wanted.x, &wanted.y);
    if (wanted == size) return;
    size = wanted;
    x.resize(x.display, inner, static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
    x.flush(x.display);
}

#else

struct DrawnWindow::Library {};

void KeepPictureWhenResized(SDL_Window*, std::uint32_t) {}

std::unique_ptr<DrawnWindow> DrawnWindow::Open(SDL_Window*, std::uint32_t) { return nullptr; }

DrawnWindow::DrawnWindow(SDL_Window* window, std::unique_ptr<Library> library)
    : outer(window), library(std::move(library)) {}

DrawnWindow::~DrawnWindow() = default;

void DrawnWindow::Present() {}

#endif
