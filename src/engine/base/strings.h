#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text handling that gives the same answer in every locale.

// Keeps empty pieces: "a,,b," has four, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
bool Contains(std::string_view text, std::string_view part);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// These allow white space around the value and a leading "+", and nothing else. "nan" and "inf" are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "True" or "False", in any case.

std::string FloatText(float value);  // The shortest text that reads back as the same value: "1.5", "2".
std::string BoolText(bool value);    // "True" or "False".
