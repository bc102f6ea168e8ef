#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/named_enum.h"

// One side of a transaction: what the player received, or what they gave for it.
struct ProductRecord {
    struct Entry {
        std::string name;
        std::string type;
        std::int64_t amount = 0;
    };

    std::vector<Entry> items;
    std::vector<Entry> virtualCurrencies;
    std::optional<Entry> realCurrency;  // Its amount is in the currency's minor unit.
};

// A value sent to a service. It keeps its type; a member of an enumeration goes as its name.
struct ParameterValue {
    ParameterValue() = default;
    ParameterValue(bool flag) : held(flag) {}
    ParameterValue(int number) : held(std::int64_t{number}) {}
    ParameterValue(std::int64_t number) : held(number) {}
    ParameterValue(float number) : held(number) {}
    ParameterValue(double number) : held(number) {}
    ParameterValue(const char* text) : held(std::string(text)) {}
    ParameterValue(std::string_view text) : held(std::string(text)) {}
    ParameterValue(std::string text) : held(std::move(text)) {}
    ParameterValue(ProductRecord product) : held(std::move(product)) {}
    template <NamedEnum E>
    ParameterValue(E member) : held(EnumName(member)) {}

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, ProductRecord> held;
};

struct Parameter {
    std::string name;
    ParameterValue value;
};

using Parameters = std::vector<Parameter>;
