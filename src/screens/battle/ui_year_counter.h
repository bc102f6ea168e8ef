#pragma once

#include "engine/scene/component.h"

// Counts the years that fly by in a warp to the next era.
class UI_YearCounter final : public Component {
public:
    void ChangeYear(int /*startYear*/, int /*endYear*/, float /*seconds*/) {}
    void ChangeYear(int /*year*/, float /*seconds*/) {}
};
