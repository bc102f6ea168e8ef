#pragma once
// What the small X tools share: the display, or a word on standard error saying there is none.
#include <X11/Xlib.h>

#include <cstdio>

inline Display* OpenDisplayFor(const char* tool) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) std::fprintf(stderr, "%s: there is no display\n", tool);
    return display;
}
