#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/localisation/loc_languages.h"

// Every text that the player reads, in every language. A record's id is its position among the lines that are not
// blank; the header, which names the columns, is number 1.
class StringTable {
public:
    static constexpr int languageCount = EnumCount<LocLanguages>();

    // Both throw DataError.
    static StringTable Load();
    static StringTable Parse(std::string_view text);

    bool Has(int id) const { return id >= 1 && id <= static_cast<int>(records.size()); }
    const std::string& Text(int id, LocLanguages language) const;

private:
    void FindColumns();

    std::vector<std::vector<std::string>> records;
    std::array<int, languageCount> columns{};
};
