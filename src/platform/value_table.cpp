/*
 * Turns a JSON object into typed values by key and back again. Parse sorts each member into an
 * integer, a double, a text or a Foreign piece of JSON, and ToJson reverses that. The readers
 * convert between kinds only where the value survives it, and otherwise return nothing.
 */
#include "platform/value_table.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/strings.h"

namespace {

using Json = nlohmann::ordered_json;

// Writing JSON recurses, so a file must not be able to choose the depth.
constexpr int deepestNesting = 16;
// Just under 2^53, up to which a double holds every integer exactly. It also keeps llrint within
// range.
constexpr double largestExactInteger = 9e15;

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The parser stores non-negative integers as unsigned, so 9223372036854775808 is an integer that
// does not fit. Parse then keeps it as a double.
bool FitsInt64(const Json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

}  // namespace

std::optional<ValueTable> ValueTable::Parse(std::string_view json) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > deepestNesting;
        return !tooDeep;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in nullopt below.
    const Json object = Json::parse(json, watchDepth, false);
    if (tooDeep || !object.is_object()) return std::nullopt;

    ValueTable table;
    for (const auto& [key, value] : object.items()) {
        if (FitsInt64(value)) {
            table.values[key] = value.get<std::int64_t>();
        } else if (value.is_number()) {
            table.values[key] = value.get<double>();
        } else if (value.is_string()) {
            table.values[key] = value.get<std::string>();
        } else {
            table.values[key] = Foreign{Dump(value)};
        }
    }
    return table;
}

std::string ValueTable::ToJson() const {
    const auto toJson = []<class T>(const T& value) -> Json {
        if constexpr (std::is_same_v<T, Foreign>) {
            // Parsed again so that a list is written as a list and not as a quoted text.
            return Json::parse(value.json);
        } else {
            return value;
        }
    };
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = std::visit(toJson, value);
    return Dump(object);
}

std::optional<int> ValueTable::Int(std::string_view key) const {
    const auto value = Int64(key);
    // 3000000000 is fine for Int64 but is refused here instead of being cut down.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> ValueTable::Int64(std::string_view key) const {
    const auto* value = values.Find(std::string(key));
    // std::get_if accepts a null pointer and returns null, so a missing key falls through all the
    // tests to nullopt.
    if (const auto* integer = std::get_if<std::int64_t>(value)) return *integer;
    if (const auto* text = std::get_if<std::string>(value)) return ParseInt64(*text);
    const auto* number = std::get_if<double>(value);
    // Rounds to the nearest integer, so 2.7 reads as 3. NaN fails the comparison and infinity
    // exceeds the limit.
    if (number && std::abs(*number) < largestExactInteger) return std::llrint(*number);
    return std::nullopt;
}

std::optional<float> ValueTable::Float(std::string_view key) const {
    const auto* value = values.Find(std::string(key));
    if (const auto* integer = std::get_if<std::int64_t>(value)) return static_cast<float>(*integer);
    const auto* number = std::get_if<double>(value);
    // A double such as 1e39 becomes infinite as a float and is refused. Unlike Int64, this does
    // not read texts.
    if (number && std::isfinite(static_cast<float>(*number))) return static_cast<float>(*number);
    return std::nullopt;
}

std::optional<std::string> ValueTable::Text(std::string_view key) const {
    const auto* text = std::get_if<std::string>(values.Find(std::string(key)));
    return text ? std::optional(*text) : std::nullopt;
}

void ValueTable::SetFloat(std::string_view key, float value) {
    // By way of its shortest text, or 0.1f would be stored as 0.10000000149011612.
    values[std::string(key)] = ParseDouble(FloatText(value)).value_or(0.0);
}
