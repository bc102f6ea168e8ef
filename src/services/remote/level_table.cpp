/*
 * Turns downloaded comma-separated text into a table of overrides by level index. The text is cut
 * into lines, the first of which tells where each column is, and the remaining lines are read
 * through those positions. A missing multiplier column leaves that multiplier unset rather than
 * failing the whole table.
 */
#include "services/remote/level_table.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace {

// Lines that end in "\r\n" keep the "\r" after the split at '\n', and a last header of "damage
// multiplier\r" would not be found.
std::vector<std::string> Cells(std::string_view line) {
    while (line.starts_with('\r')) line.remove_prefix(1);
    while (line.ends_with('\r')) line.remove_suffix(1);
    return Split(line, ',');
}

}  // namespace

std::optional<LevelTable> ParseLevelTable(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";  // Spreadsheets like to start a file with it.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    while (text.starts_with('\n')) text.remove_prefix(1);
    const std::vector<std::string> lines = Split(text, '\n');

    const std::vector<std::string> header = Cells(ToLowerAscii(lines.front()));
    const int levelColumn = IndexOf(header, "level id");
    const int healthColumn = IndexOf(header, "health multiplier");
    const int damageColumn = IndexOf(header, "damage multiplier");
    if (levelColumn < 0) return std::nullopt;

    LevelTable table;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> cells = Cells(line);
        const auto cell = [&cells](int column) { return HasIndex(cells, column) ? cells[column] : std::string(); };
        // A row without a readable level number is skipped, and a later row for the same level
        // replaces the earlier one.
        if (const auto levelIndex = ParseInt(cell(levelColumn))) {
            table[*levelIndex] = {ParseFloat(cell(damageColumn)), ParseFloat(cell(healthColumn))};
        }
    }
    return table;
}
