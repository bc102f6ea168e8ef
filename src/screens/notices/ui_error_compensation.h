#pragma once

#include "engine/scene/component.h"

class Label;

// Shows what the player has been given for a save that had to be repaired.
class UI_ErrorCompensation final : public Component {
public:
    Ref<Label> coinsAmount;
    Ref<Label> chestsAmount;

    void WhenEnabled() const;
};
