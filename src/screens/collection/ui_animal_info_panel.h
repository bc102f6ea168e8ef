#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// The page of one kind of unit: its figure, its stats and its special.
class UI_AnimalInfoPanel final : public Component {
public:
    void TwistToyPreview(Vec3 /*inputDiff*/) {}
};
