#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Image;
class Label;
struct Sprite;

// One level on a stage's progress strip.
class UI_ProgressNode final : public Component {
public:
    Color normalTextColour;
    Color lockedTextColour;
    // Exactly one of these five is shown.
    Ref<Node> completeContainer;
    Ref<Node> currentContainer;
    Ref<Node> lockedContainer;
    Ref<Node> bossContainer;
    Ref<Node> rewardContainer;
    Ref<Image> notifierIcon;  // What is special about the level, until it is won.
    Ref<Label> text;

    void SetNotifier(const Sprite& sprite) const;
    void Initialise(int levelIndex, int currentLevelIndex, bool isBoss, bool hasReward) const;
};
