#pragma once

#include "engine/scene/component.h"

class SuperButton;

// Presses a button when the back key goes down, for as long as its panel is open.
class AndroidBackButton final : public Component {
public:
    Ref<SuperButton> superButton;

    // The back key went down in this frame, and is not meant for a popup. Screens that poll the key ask this.
    static bool WasPressed();

private:
    void OnFrame() override;
};
