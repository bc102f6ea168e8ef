/*
 * Turns dates and spans into text, and text back into dates. Writing replaces each field name in
 * the format by padded digits; reading takes the digits from where the format has those names. On
 * text of the wrong form, ParseDateTime falls back to DEFAULT while StringToTime throws.
 */
#include "core/util/time_texts.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/strings.h"

namespace {

// The format has each of the six fields once.
std::optional<DateTime> ParseExact(std::string_view text, std::string_view format) {
    // The positions below come from the format, so equal lengths keep each substr inside the text.
    if (text.size() != format.size()) return std::nullopt;
    const auto field = [&](std::string_view name) { return text.substr(format.find(name), name.size()); };
    // With DATE_TIME_FORMAT, "05/03/2024 10:20:30" is rearranged to "2024-03-05T10:20:30".
    const auto parsed = DateTime::Parse(fmt::format("{}-{}-{}T{}:{}:{}", field("yyyy"), field("MM"), field("dd"),
                                                    field("HH"), field("mm"), field("ss")));
    // Only the fields were read so far. Writing the date out again also checks the separators:
    // "05-03-2024 10:20:30" comes back with slashes and is refused.
    return parsed && TLUtils::Other::TimeToString(*parsed, format) == text ? parsed : std::nullopt;
}

}  // namespace

std::string Tolvane::TimeUtils::SerialiseDateTime(DateTime dateTime) {
    return TLUtils::Other::TimeToString(dateTime, DATE_TIME_FORMAT);
}

DateTime Tolvane::TimeUtils::ParseDateTime(std::string_view dateTime) {
    return ParseExact(dateTime, DATE_TIME_FORMAT).value_or(DEFAULT);
}

std::string TLUtils::Other::TimeToDynamicString(TimeSpan span) {
    if (span.Hours() > 0) return fmt::format("{:02}h {:02}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{:02}m {:02}s", span.Minutes(), span.Seconds());
    // A negative span fails both tests above, so -5 seconds gives "05s".
    return fmt::format("{:02}s", std::abs(span.Seconds()));
}

std::string TLUtils::Other::TimeToString(DateTime dateTime, std::string_view format) {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", dateTime.Year()}, {"MM", dateTime.Month()},
                                                       {"dd", dateTime.Day()},    {"HH", dateTime.Hour()},
                                                       {"mm", dateTime.Minute()}, {"ss", dateTime.Second()}};
    std::string text(format);
    // The name's length is the width, so March gives "03". Digits put in earlier cannot match a
    // later name.
    for (const auto& [name, value] : fields) text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

DateTime TLUtils::Other::StringToTime(std::string_view input) {
    if (input.empty()) return Time::LocalNow();
    if (const auto parsed = ParseExact(input, dashedTimeFormat)) return *parsed;
    throw std::invalid_argument(fmt::format("\"{}\" is not of the form {}", input, dashedTimeFormat));
}
