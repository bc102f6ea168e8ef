/*
 * Splits the text of an enum's declaration into names and values, held at matching indexes in two
 * vectors that both lookups search from the front.
 */
#include "engine/base/named_enum.h"

#include <algorithm>

#include "engine/base/strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        // A trailing comma leaves an empty piece.
        if (Trim(member).empty()) continue;
        const auto sides = Split(member, '=');
        // Counting continues from a given value, as in the language: "A, B = 5, C" gives 0, 5, 6.
        // Anything but a decimal number makes value() throw.
        if (sides.size() > 1) next = ParseInt(ReplaceAll(sides[1], " ", "")).value();
        names.emplace_back(Trim(sides[0]));
        values.push_back(next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    // Where members share a value, the first one declared gives the name.
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}
