/*
 * Loads the string table and finds texts by record number and language. Parse turns each line that
 * is not blank into a list of texts without its key, and FindColumns then reads the header, which
 * is the first record, to learn where each language stands. Text relies on both steps.
 */
#include "ui/localisation/string_table.h"

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace {

constexpr std::string_view fileName = "Loc_Strings.tsv";

// A line of exactly one space does not count as blank and goes on to be parsed.
bool IsBlank(std::string_view line) { return line != " " && Trim(line).empty(); }

std::vector<std::string> ParseRecord(std::string_view line, int lineNumber) {
    // A backslash followed by n in the file becomes a real line break. This comes after the text
    // was split into lines, so it can't break a record in two.
    std::vector<std::string> texts = Split(ReplaceAll(line, "\\n", "\n"), '\t');
    // Drops the key, so that index 0 is the first language. A line without tabs is left whole and
    // fails the count below.
    if (texts.size() > 1) texts.erase(texts.begin());
    if (Count(texts) < StringTable::languageCount) {
        throw DataError(
            fmt::format("Error parsing 'Loc_Strings.csv' line {}: Incorrect number of columns (has {}, expected {}\n{}",
                        lineNumber, texts.size(), StringTable::languageCount, line));
    }
    return texts;
}

}  // namespace

StringTable StringTable::Load() {
    if (!Assets::Find(fileName)) {
        throw DataError(
            fmt::format("Could not open CSV file Resources/Loc_Strings. Re-import it as text, as data/{}.", fileName));
    }
    return Parse(Assets::ReadText(fileName));
}

StringTable StringTable::Parse(std::string_view text) {
    StringTable table;
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    for (int i = 0; i < Count(lines); ++i) {
        // Skipped lines take no number: a blank line in the middle of the file does not shift the
        // ids after it.
        if (!IsBlank(lines[i])) table.records.push_back(ParseRecord(lines[i], i));
    }
    if (!table.records.empty()) table.FindColumns();
    return table;
}

const std::string& StringTable::Text(int id, LocLanguages language) const {
    // Ids count from 1 and the header takes the first, so id 2 is the first text below it. An id
    // of 0 wraps round to a huge index, and at() throws for it as for one past the end.
    const std::vector<std::string>& texts = records.at(id - 1);
    const int column = columns.at(ToInt(language));
    // A header with spare columns can name one that a record does not have.
    return texts[HasIndex(texts, column) ? column : 0];
}

// English is always the first column, and stands in for a language that the header lacks.
void StringTable::FindColumns() {
    // The header lost its key column like the other records, so a position in it fits them all:
    // for a header of key, English, Arabic, the column of Arabic is 1.
    const std::vector<std::string>& header = records.front();
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        if (language == LocLanguages::English) continue;
        const std::string name = EnumName(language);
        const auto found =
            std::ranges::find_if(header, [&](const auto& title) { return EqualsIgnoringCase(title, name); });
        if (found != header.end()) {
            columns[ToInt(language)] = static_cast<int>(found - header.begin());
        } else {
            Log::Error(
                "Could not find \"{}\" in the Localisation Strings file. Did you rename this language? Please ensure "
                "both match up. Defaulting to English text for this language.",
                name);
        }
    }
}
