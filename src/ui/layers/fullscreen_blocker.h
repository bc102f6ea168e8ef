#pragma once

#include "engine/scene/component.h"

class Canvas;

// A layer over everything that swallows every touch while a purchase is under way. Without one in the scene, the calls
// do nothing.
class FullscreenBlocker final : public Component {
public:
    Ref<Canvas> canvas;

    static void Enable();
    static void Disable();
    static void DisableAfterFrame();
    static bool Enabled();

private:
    void OnCreate() override;
};
