#pragma once

#include "engine/scene/component.h"

// Stops the battle until the player resumes it or gives up. Game time stands still for as long as it is on screen.
class UI_PauseMenu final : public Component {
public:
    Ref<Node> giveUpButton;

    static void Resume();
    static void GiveUp();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void WhenEnabled() const;
    static void WhenDisabled();
};
