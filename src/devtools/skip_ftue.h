#pragma once

namespace Global {

// Wipes the save, and leaves a player who has just won the guided levels and bought one card.
void SkipFTUE();

}  // namespace Global
