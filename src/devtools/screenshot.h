#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

// A developer's key that saves a picture of the screen in the game's home. It switches itself off when enabled, so that
// no player can set it off.
class Screenshot final : public Component {
public:
    std::vector<Key> keyToHold{Key::Shift};  // Any one of them, unless there are none.
    Key keyToPress = Key::S;
    int sizeMultiplier = 1;

    void Capture() const;

private:
    void OnEnable() override { SetEnabled(false); }
    void OnFrame() override;
};
