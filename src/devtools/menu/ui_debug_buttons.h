#pragma once

#include "devtools/menu/ui_debug.h"

// A button of the developer menu's list of kinds: it adds one unit of its kind, at the menu's rank, to the stable.
class UI_DebugAnimalButton final : public Component {
public:
    int animalID = 0;

    void AddToArmy() const;  // Not queued for the grid.
};

// A button of the developer menu's list of test saves: it puts its save in place of the player's, and restarts.
class UI_DebugSaveButton final : public Component {
public:
    UI_Debug::TestSave save;

    void LoadSaveGame() const;
};
