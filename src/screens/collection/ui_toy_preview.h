#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// A close look at one unit's figure, at any rank.
class UI_ToyPreview final : public Component {
public:
    void AddAnimalToPreview(int /*animalID*/, int /*animalRank*/) {}
    void TwistToyPreview(Vec3 /*inputDiff*/) {}
};
