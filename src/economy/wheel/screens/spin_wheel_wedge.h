#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class StarsContainer;
struct SpinWheelReward;

// One painted slot of the wheel: its prize, with an amount or a rank.
class SpinWheelWedge final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<StarsContainer> stars;

    void Initialise(const SpinWheelReward& reward);
};
