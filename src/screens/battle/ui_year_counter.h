#pragma once

#include <string_view>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class Label;

// Runs through the years in a time warp, and names the places that fly by.
class UI_YearCounter final : public Component {
public:
    Ref<Label> yearCounterText;
    Curve countdownCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve bounceCurve{{{0.0f, 0.0f, 0.0f, 6.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    float bounceSizeMultiplier = 0.5f;
    float bounceTime = 0.5f;

    void ChangeYear(int startYear, int endYear, float seconds);
    void ChangeYear(int year, float seconds);  // From the year that has been reached.

    static std::string_view CaptionFor(int year);

private:
    static constexpr int endOfTime = 2500;

    void OnFirstFrame() override { SetYear(currentYear); }
    Routine CountTo(int year, float seconds);
    void SetYear(int year);

    int currentYear = endOfTime;
    RoutineHandle changeYearRoutine;
};
