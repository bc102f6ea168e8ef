/*
 * Reads a date by splitting off the time and zone with one expression and handing the rest to
 * ParseDay, which tries four ways of writing a day. The text is trimmed and put in lower case
 * first, so the expressions and month names here are all in lower case. The time, less the zone's
 * offset, is then added to the day in seconds.
 */
#include "services/remote/remote_date.h"

#include <fmt/format.h>

#include <array>
#include <regex>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace {

// Bounds the text that the expressions have to work through.
constexpr std::size_t longestDate = 64;

int Number(const std::ssub_match& digits) { return ParseInt(digits.str()).value_or(0); }

// From 1; 0 for a word that is no month.
int MonthNamed(const std::string& word) {
    constexpr std::array<std::string_view, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    // Three letters are enough, so "sept" and "september" both give 9. A word that is not found
    // has index -1, which becomes 0.
    return IndexOf(months, word.substr(0, 3)) + 1;
}

// Only the shape of the text is checked here; whether the month and day exist is left to
// DateTime::Parse.
std::optional<DateTime> ParseDay(const std::string& text) {
    static const std::regex yearFirst(R"((\d{4})[-/](\d\d?)[-/](\d\d?))");
    static const std::regex monthFirst(R"((\d\d?)[-/.](\d\d?)[-/.](\d{4}|\d\d))");
    static const std::regex monthInWords(R"((?:[a-z]+, )?([a-z]+) (\d\d?),? (\d{4}))");
    static const std::regex dayThenWords(R"((?:[a-z]+, )?(\d\d?) ([a-z]+),? (\d{4}))");
    const auto day = [](int year, int month, int dayOfMonth) {
        return DateTime::Parse(fmt::format("{:04}-{:02}-{:02}", year, month, dayOfMonth));
    };

    std::smatch m;
    if (std::regex_match(text, m, yearFirst)) return day(Number(m[1]), Number(m[2]), Number(m[3]));
    if (std::regex_match(text, m, monthFirst)) {
        // A year of two digits is in this century: "12/24/30" means 2030.
        return day(Number(m[3]) + (m[3].length() == 2 ? 2000 : 0), Number(m[1]), Number(m[2]));
    }
    if (std::regex_match(text, m, monthInWords)) return day(Number(m[3]), MonthNamed(m[1]), Number(m[2]));
    if (std::regex_match(text, m, dayThenWords)) return day(Number(m[3]), MonthNamed(m[2]), Number(m[1]));
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> ParseRemoteDate(std::string_view text) {
    static const std::regex withTime(
        R"((.*?\d)(?:t|,? +)(\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)? *(am|pm)? *(?:z|gmt|utc)?(?:([+-])(\d\d?):?(\d\d)?)?)");
    enum Part { Day = 1, Hour, Minute, Second, HalfOfDay, ZoneSign, ZoneHours, ZoneMinutes };

    const std::string lower = ToLowerAscii(Trim(text));
    if (lower.size() > longestDate) return std::nullopt;
    std::smatch m;
    if (!std::regex_match(lower, m, withTime)) return ParseDay(lower);

    const auto day = ParseDay(m[Day]);
    int hour = Number(m[Hour]);
    if (!day || hour > 23 || Number(m[Minute]) > 59 || Number(m[Second]) > 59) return std::nullopt;
    // 12 am becomes 0 and 12 pm stays 12, while 6 pm becomes 18.
    if (m[HalfOfDay].matched) hour = hour % 12 + (m[HalfOfDay] == "pm" ? 12 : 0);

    // "18:30+02:00" is 120 minutes ahead, so 1110 - 120 = 990 minutes are added to the day, which
    // is 16:30. Without a zone the offset is 0.
    const int minutesAheadOfUtc = (Number(m[ZoneHours]) * 60 + Number(m[ZoneMinutes])) * (m[ZoneSign] == "-" ? -1 : 1);
    return day->AddSeconds((hour * 60 + Number(m[Minute]) - minutesAheadOfUtc) * 60 + Number(m[Second]));
}
