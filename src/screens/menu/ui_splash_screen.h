#pragma once

#include "engine/scene/component.h"

// The title, shown over the diorama until the player taps.
class UI_SplashScreen final : public Component {
public:
    // A new player goes straight to the battlefield, and meets the menu once they have learnt to merge.
    static void StartGame();

private:
    void OnFirstFrame() override;
};
