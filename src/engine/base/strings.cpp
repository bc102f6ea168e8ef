/*
 * Splits, trims, replaces and parses text byte by byte, without consulting the locale. The numeric
 * parsers share one template that trims first and then demands that the whole remainder is a
 * number. Failure is reported as an empty optional, not by throwing.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails, as does "++5", which still has one left.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Three ways to fail: no number or one out of range for the type, text left over as in "12px",
    // and the "nan" or "inf" that from_chars accepts for floating point.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Only the 26 ASCII letters move, so the bytes of multi-byte UTF-8 characters pass through
        // unchanged.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The remainder is added even when empty, which is why a text ending in the separator yields a
    // final empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

// The result points into the given text, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    // Text that is all white space has no first character to keep. For " ab " first is 1 and the
    // last is 2, giving a length of 2.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string replaced;
    // An empty pattern would be found at position 0 forever, so it replaces nothing. Text already
    // replaced is not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (auto at = text.find(pattern); !pattern.empty() && at != std::string_view::npos; at = text.find(pattern)) {
        replaced.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
std::string ToLowerAscii(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpperAscii(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLowerAscii(a) == ToLowerAscii(b); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FloatText(float value) { return fmt::format("{}", value); }
// ParseBool reads both of these back.
std::string BoolText(bool value) { return value ? "True" : "False"; }
