// Notes the moment each picture reaches the screen, one line of nanoseconds on the wall clock, so that the frame rate,
// the first picture and the longest frame of the real program can be read off afterwards. Preloaded into the game:
//     FRAME_CLOCK_FILE=frames.txt LD_PRELOAD=build/libframe-clock.so build/marrowfield-clash
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

std::FILE* Log() {
    static std::FILE* file = [] {
        const char* name = std::getenv("FRAME_CLOCK_FILE");
        return std::fopen(name ? name : "frames.txt", "w");
    }();
    return file;
}

void Note() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (std::FILE* file = Log()) {
        std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(file);
    }
}

}  // namespace

// Where the game shows its pictures through SDL.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    Note();
}

// Where it shows them in a window of its own, through EGL. SDL looks the driver's up for itself, so a picture that SDL
// shows is not noted twice.
extern "C" unsigned eglSwapBuffers(void* display, void* surface) {
    using Swap = unsigned (*)(void*, void*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    const unsigned shown = swap(display, surface);
    Note();
    return shown;
}
