/*
 * Converts between calendar dates, text and a count of ticks since the start of year 1. Dates are
 * made through FromTicks, which clamps the count, so the arithmetic in the header stops at both
 * ends. The calendar fields are worked out from the ticks on each call.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/strings.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t ticksPerDay = TimeSpan::ticksPerSecond * 86400;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
// One tick before year 10000 begins.
constexpr std::int64_t lastTick = (chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() * ticksPerDay - 1;
constexpr std::size_t fractionDigits = 7;

// The division drops the time of day; ticks are never negative here, so it rounds down.
chrono::year_month_day CalendarDay(std::int64_t ticks) { return firstDay + chrono::days(ticks / ticksPerDay); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto longest = static_cast<double>(lastTick);
    // Clamping would let NaN through, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    // The bound is about 3.2e18 ticks, so adding such a span to any date still fits in 64 bits.
    return TimeSpan(std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 30 February 2030 becomes 2 March.
    const std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - firstDay).count();
    *this = FromTicks(days * ticksPerDay + (hour * 3600LL + minute * 60LL + second) * TimeSpan::ticksPerSecond);
}

DateTime DateTime::Latest() { return FromTicks(lastTick); }

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The longest form. A shorter text takes the rest from here, and so reads as zeros.
    constexpr std::string_view shape = "0000-00-00T00:00:00.0000000";
    constexpr std::size_t dateEnd = 10, minutesEnd = 16, secondsEnd = 19;

    text = Trim(text);
    if (text.ends_with('Z')) text.remove_suffix(1);
    const std::size_t length = text.size();
    // At least one digit must follow the point, and at most seven.
    const bool hasFraction = length > secondsEnd + 1 && length <= shape.size();
    if (length != dateEnd && length != minutesEnd && length != secondsEnd && !hasFraction) return std::nullopt;

    // "2030-01-01" gains "T00:00:00.0000000", and a fraction of ".25" becomes ".2500000".
    std::string full = std::string(text).append(shape.substr(length));
    if (full[dateEnd] == ' ') full[dateEnd] = 'T';
    // A '0' in the shape stands for any digit; other characters must match exactly.
    const auto fits = [](char c, char expected) { return expected == '0' ? c >= '0' && c <= '9' : c == expected; };
    if (!std::ranges::equal(full, shape, fits)) return std::nullopt;

    // Dereferenced without a test, since only digits get past the shape check.
    const auto field = [&full](std::size_t at, std::size_t size) { return *ParseInt(full.substr(at, size)); };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // Refuses 30 February, which the constructor would carry over into March.
    if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Seven digits count ticks directly: "2500000" is a quarter of a second.
    return DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(field(20, fractionDigits));
}

std::string DateTime::ToText() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    // Written with leading zeros, so one tick is ".0000001" and Parse reads back the same moment.
    if (const auto fraction = ticks % TimeSpan::ticksPerSecond)
        text += fmt::format(".{:0{}}", fraction, fractionDigits);
    return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(ticks % ticksPerDay); }
