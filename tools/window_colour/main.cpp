// Reads a part of a window from the X server, as it is shown, and says how many of its pixels are not of one colour.
// usage: window-colour WINDOW_ID LEFT TOP RIGHT BOTTOM RRGGBB
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

#include "../x_display.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: window-colour WINDOW_ID LEFT TOP RIGHT BOTTOM RRGGBB\n");
        return 2;
    }
    Display* display = OpenDisplayFor("window-colour");
    if (!display) return 1;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    const int right = std::atoi(argv[4]), bottom = std::atoi(argv[5]);
    const unsigned long colour = std::strtoul(argv[6], nullptr, 16);
    XImage* image = XGetImage(display, window, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window-colour: the window could not be read\n");
        XCloseDisplay(display);
        return 1;
    }
    long others = 0;
    for (int y = 0; y < bottom - top; ++y) {
        for (int x = 0; x < right - left; ++x) others += (XGetPixel(image, x, y) & 0xFFFFFF) != colour;
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    std::printf("%ld\n", others);
    return 0;
}
