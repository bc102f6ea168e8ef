/*
 * Counts from one year to another over a given time, showing the place name for each year on the
 * way, and ends with a bounce of the text.
 */
#include "screens/battle/ui_year_counter.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"

std::string_view UI_YearCounter::CaptionFor(int year) {
    // Each from its first year.
    constexpr std::pair<int, std::string_view> places[] = {
        {endOfTime, ""},         {2000, "Infernal Abyss"}, {0, "Crumbling Oasis"}, {-1000, "Wicked Woodland"},
        {-1500, "Goblin Gulch"}, {-9999, "Creepy Crypt"},
    };
    // The rows run from latest to earliest, so the first match wins: 1999 passes over 2500 and
    // 2000 and takes the row of 0.
    for (const auto& [firstYear, name] : places) {
        if (year >= firstYear) return name;
    }
    return "Candlewind Castle";
}

void UI_YearCounter::SetYear(int year) {
    currentYear = year;
    yearCounterText->SetText(std::string(CaptionFor(year)));
}

void UI_YearCounter::ChangeYear(int startYear, int endYear, float seconds) {
    SetYear(startYear);
    ChangeYear(endYear, seconds);
}

void UI_YearCounter::ChangeYear(int year, float seconds) {
    // Two counts at once would both write currentYear.
    changeYearRoutine.Stop();
    changeYearRoutine = StartRoutine(CountTo(year, seconds));
}

Routine UI_YearCounter::CountTo(int year, float seconds) {
    const auto start = static_cast<float>(currentYear);
    // A count stopped in mid-bounce leaves the text scaled.
    yearCounterText->GetNode().SetLocalScale(Vec3(1.0f));
    for (float timer = 0.0f; timer < seconds;) {
        timer += Time::Delta();
        SetYear(TruncToInt(Lerp(start, static_cast<float>(year), countdownCurve.Evaluate(timer / seconds))));
        co_await NextFrame();
    }

    // Lands on the exact year, even when seconds is 0 and the loop never ran.
    SetYear(year);
    for (float timer = 0.0f; timer < bounceTime;) {
        timer += Time::Delta();
        yearCounterText->GetNode().SetLocalScale(
            Vec3(1.0f + bounceCurve.Evaluate(timer / bounceTime) * bounceSizeMultiplier));
        co_await NextFrame();
    }
}
