#pragma once

#include <string>

#include "core/save/saved_slots.h"
#include "engine/scene/component.h"

// A developer's way to try the save's repairs: it spoils a slot's plain preference, and puts it back.
class PlayerPrefsEditor final : public Component {
public:
    void EditPrefsString();
    void RestorPrefsString() const;
    void EditPrefsInt();
    void RestorPrefsSInt() const;

    SavedStrings prefsName = SavedStrings::ArmyInventory;
    std::string newValue = "corrupt";
    SavedInts prefsIntName = SavedInts::AnimalUnlockFrontingID;
    int newIntValue = -200;

private:
    std::string cachedValue;
    int cachedIntValue = 0;
};
