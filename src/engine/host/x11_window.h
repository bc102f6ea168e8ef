#pragma once

#include <cstdint>

struct SDL_Window;

// Where the window is an X window, has the X server keep its last picture where it was when it grows, with this colour
// beside it, until the game has drawn it at its new size. Otherwise the server would show what lay in its memory.
void KeepPictureWhenResized(SDL_Window* window, std::uint32_t rgb);
