#pragma once

class Window;

// Plays the running world in the window, at its target frame rate, until it asks to quit or fails.
void RunMainLoop(Window& window);
