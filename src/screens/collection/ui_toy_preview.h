#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Animator;
class StarsContainer;
class UILocLabelBase;
class UnitPreview;

// Shows off a unit that a merge has taken to a rank it never had. Results that come while it is open queue up.
class UI_ToyPreview final : public Component {
public:
    Ref<UnitPreview> preview;
    Ref<StarsContainer> stars;
    Ref<UILocLabelBase> nameText;
    Ref<UILocLabelBase> rarityText;
    std::vector<Ref<Node>> rarityBacking;
    Ref<Node> leftArrowButton;
    Ref<Node> rightArrowButton;
    Ref<Animator> unitAnimator;

    void AddAnimalToPreview(int animalID, int animalRank);
    void ShowAnimalPreview(int animalIndex);
    void LeftArrow();
    void RightArrow();
    void BackButton();
    void TwistToyPreview(Vec3 inputDiff);

private:
    void Describe();
};
