#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, in ticks of 100 nanoseconds. Long enough for the span between any two dates.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);  // Saturates.
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The span as a clock would show it; all are negative for a negative span.
    int Days() const { return static_cast<int>(ticks / ticksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / ticksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    TimeSpan operator-() const { return TimeSpan(-ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

// A date and time of day from year 1 to year 9999, in whatever zone its source uses. Arithmetic stops at both ends.
class DateTime {
public:
    constexpr DateTime() = default;  // The earliest date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Earliest() { return {}; }
    static DateTime Latest();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromTicks(std::int64_t ticks);

    // Reads "2030-01-01T10:00:00.25". The fraction, the seconds or the whole time may be left out, a space may stand
    // for the "T", and a closing "Z" is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToText() const;

    std::int64_t Ticks() const { return ticks; }
    std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::ticksPerSecond; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    // clang-tidy 14 takes the 0 of a defaulted <=> for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};
