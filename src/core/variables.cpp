/*
 * Loads named lists of numbers from a tab-separated table and hands them out whole or one number
 * at a time. The lists live in the world, and a read must come before the getters are of use.
 * GetInt goes through GetFloat and that through GetFloats, so a missing name ends in the same
 * DataError from Fail, not in a default value.
 */
#include "core/variables.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "core/global.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace {

constexpr std::string_view tablePath = "CSVs/Variables.tsv";

struct Tunables {
    // The transparent std::less<> lets find and contains take a string_view without building a
    // string.
    std::map<std::string, std::vector<float>, std::less<>> lists;
};

[[noreturn]] void Fail(std::string_view problem, std::string_view name) {
    throw DataError(fmt::format("{}: {} {}", tablePath, problem, name));
}

std::vector<float> ParseList(std::string_view name, std::string_view value) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(value, ',')) {
        const auto number = ParseFloat(piece);
        if (!number) Fail(fmt::format("\"{}\" is not a number in variable", piece), name);
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void Variables::Init() {
    ReadFromString(Assets::ReadText(tablePath));
    // Better to refuse to start than to find a row missing or short in the middle of a battle.
    for (const auto name : {stunTimes, coinRewardMultiplier, attackSpeedVariance, waitTimeForBasicChest,
                            waitTimeForEpicChest, maxSkipCostForBasicChest, maxSkipCostForEpicChest}) {
        // The result is dropped; the call is made for the exception it throws when the row is
        // missing.
        GetFloats(name);
    }
    GetFloat(attackSpeedVariance, 1);
    // Asks for the highest index in use: a maxRank of 10 would need ten elements, 0 to 9.
    GetFloat(coinRewardMultiplier, Global::maxRank - 1);
    // A chest's skip cost is shared out over its wait, which therefore cannot be nothing.
    for (const auto name : {waitTimeForBasicChest, waitTimeForEpicChest}) {
        const float hours = GetFloat(name);
        // 0.5 fails the first test and 2.5 the second, as it truncates to 2.
        if (hours < 1.0f || hours != std::trunc(hours)) {
            Fail("A chest waits a whole number of hours, at least 1, in variable", name);
        }
    }
}

void Variables::ReadFromString(std::string_view text) {
    auto& lists = World::Get<Tunables>().lists;
    // Without this, a second read would report each name as a duplicate.
    lists.clear();
    for (const std::string& line : Split(ReplaceAll(text, "\r\n", "\n"), '\n')) {
        if (Trim(line).empty()) continue;
        const auto columns = Split(line, '\t');
        const std::string& name = columns[0];
        if (lists.contains(name)) Fail("Duplicate Entry found for variable", name);
        // Columns after the second are ignored: a name, "4,8" and a remark store just 4 and 8.
        if (columns.size() < 2 || columns[1].empty()) Fail("No value found for variable", name);
        lists[name] = ParseList(name, columns[1]);
    }
}

float Variables::GetFloat(std::string_view name, int index) {
    const auto& list = GetFloats(name);
    if (!HasIndex(list, index)) Fail(fmt::format("There is no element {} in variable", index), name);
    return list[index];
}

// Drops the fraction and does not round, so 2.9 gives 2.
int Variables::GetInt(std::string_view name, int index) { return TruncToInt(GetFloat(name, index)); }

// The reference points into the table, so do not keep it across a ReadFromString, which clears the
// lists.
const std::vector<float>& Variables::GetFloats(std::string_view name) {
    const auto& lists = World::Get<Tunables>().lists;
    const auto found = lists.find(name);
    if (found == lists.end()) Fail("There is no variable", name);
    return found->second;
}
