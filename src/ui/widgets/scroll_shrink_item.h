#pragma once

#include "engine/scene/component.h"

class Animator;

// Marks an element of a list as one that the list's ScrollShrink shrinks.
class ScrollShrinkItem final : public Component {
public:
    Ref<Animator> anim;

    // Through the animator's parameter "Scale", where there is an animator.
    void SetScale(float scale) const;
};
