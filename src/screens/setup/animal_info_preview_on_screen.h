#pragma once

#include "engine/scene/component.h"

class StarsContainer;
class UILocLabelBase;

// The name and the rank that float over the group in the player's hand.
class AnimalInfoPreviewOnScreen final : public Component {
public:
    Ref<UILocLabelBase> name;
    Ref<StarsContainer> stars;

    void UpdateInfo(int animalID, int rank) const;
};
