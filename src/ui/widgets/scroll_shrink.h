#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;
class ScrollShrinkItem;
class ScrollView;

// Shrinks the elements of a list as they come near either end of its window. It goes on the ScrollView's node.
class ScrollShrink final : public Component {
public:
    enum class Directions { Horizontal, Vertical };

    Directions direction = Directions::Horizontal;
    Ref<Animator> leftArrowAnim;
    Ref<Animator> rightArrowAnim;
    float edgeShrinkProximity = 100.0f;
    float minScale = 0.0f;
    float maxScale = 1.0f;

    // Looks for the elements again.
    void Initialize();

private:
    void OnEnable() override { Initialize(); }
    void OnFrame() override;

    Ref<ScrollView> scrollRect;
    std::vector<Ref<ScrollShrinkItem>> scrollItems;
};
