#pragma once

#include <stdexcept>

// This machine cannot draw the game. The message is one sentence, fit to show to the player.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
