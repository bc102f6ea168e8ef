#pragma once

#include "engine/scene/component.h"

class Animator;
class Widget;

// The sparkle that answers every touch.
class UI_TouchEffects final : public Component {
public:
    Ref<Widget> parentRect;
    Ref<Widget> touchPfxRect;
    Ref<Animator> touchPfxAnimator;

private:
    void OnFrame() override;
};
