#pragma once

#include <vector>

#include "engine/scene/component.h"

class AlphaGroup;
class Manager;

// Runs the loading scene: shows the splash while the game scene loads behind it, starts the service managers one by
// one, and lets the game scene take over when the last is ready.
class MainSceneLoader final : public Component {
public:
    // Either of these may be empty. The fade lies over the splash.
    Ref<AlphaGroup> splashCanvasGroup;
    Ref<AlphaGroup> fadeCanvasGroup;
    float fadeSpeed = 4.0f;  // Opacity per second.
    int mainSceneIndex = 1;
    float splashWaitTime = 3.0f;
    std::vector<Ref<Manager>> managers;  // Each after those whose state it reads while it starts.

private:
    void OnFirstFrame() override;

    Routine ShowSplash();
    Routine FadeTo(float alpha);
    Routine LoadGameScene();
    Routine StartManager(int index);

    bool splashShown = false;
};
