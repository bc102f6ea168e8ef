/*
 * Parses the tab-separated string table into rows that can be walked in file order or found by
 * key. Each row is stored in both containers.
 */
#include "ui/localisation/loc_strings_stats.h"

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "ui/localisation/string_table.h"

Loc_StringsStats Loc_StringsStats::ReadFromString(std::string_view text) {
    Loc_StringsStats table;
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (Trim(line).empty()) continue;
        const std::vector<std::string> c = Split(line, '\t');
        // A row needs its key and a text for each language, 14 columns in all.
        if (Count(c) <= StringTable::languageCount) throw DataError("Loc_Strings: too few columns in: " + line);

        // Columns are taken by position, not by the header's titles, so the file must keep the
        // order of the struct's fields.
        const Loc_StringsStat stat{c[0], c[1], c[2], c[3],  c[4],  c[5],  c[6],
                                   c[7], c[8], c[9], c[10], c[11], c[12], c[13]};
        if (!table.statsById.emplace(stat.iD, stat).second) throw DataError("Loc_Strings: repeated key " + stat.iD);
        table.stats.push_back(stat);
    }
    return table;
}
