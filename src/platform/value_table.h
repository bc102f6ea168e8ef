#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/ordered_map.h"

// Integers, floats and texts by key, in the order they were added, with a JSON object as their text form.
class ValueTable {
public:
    // Empty when the text is not a JSON object.
    static std::optional<ValueTable> Parse(std::string_view json);
    std::string ToJson() const;

    bool Has(std::string_view key) const { return values.Contains(std::string(key)); }
    // These are empty when the key is missing or holds another kind of value. Any number in range reads as an integer,
    // and so does a text of digits.
    std::optional<int> Int(std::string_view key) const;
    std::optional<std::int64_t> Int64(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;

    void SetInt(std::string_view key, std::int64_t value) { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value) { values[std::string(key)] = std::string(value); }
    void Erase(std::string_view key) { values.Erase(std::string(key)); }
    void Clear() { values.clear(); }

private:
    // A list, an object, a truth value or null. Nothing reads one, but it is written back as it came.
    struct Foreign {
        std::string json;
    };

    OrderedMap<std::string, std::variant<std::int64_t, double, std::string, Foreign>> values;
};
