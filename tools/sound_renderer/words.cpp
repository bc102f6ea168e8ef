/*
 * Splits text files into lines of plain words and name=value options, and converts them on
 * request. ReadFile notes where each line stands, and the accessors report bad input through Fail,
 * which throws with that place. Values are parsed only when asked for, so a malformed one goes
 * unnoticed until then.
 */
#include "words.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/strings.h"

std::vector<Words> Words::ReadFile(const std::string& assetPath) {
    std::vector<Words> lines;
    int number = 0;
    for (const std::string& text : Split(Assets::ReadText(assetPath), '\n')) {
        Words line;
        // Counts blank and comment lines too, so that messages match the file.
        line.where = fmt::format("{}: line {}", assetPath, ++number);
        for (const std::string& word : Split(text.substr(0, text.find("//")), ' ')) {
            const auto sides = Split(word, '=');
            if (sides.size() == 2) line.options[sides[0]] = sides[1];
            if (sides.size() != 2 && !word.empty()) line.plain.push_back(word);
        }
        // Lines without a plain word are dropped, even if they have options, so At(0) works on
        // every line returned.
        if (!line.plain.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

const std::string& Words::At(std::size_t index) const {
    if (index >= plain.size()) Fail("the line ends too early");
    return plain[index];
}

float Words::Number(std::string_view word) const {
    const auto number = ParseFloat(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int Words::Pitch(std::string_view note) const {
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const auto letter = note.size() < 2 ? std::string_view::npos : scale.find(note[0]);
    if (letter == std::string_view::npos) Fail(fmt::format("\"{}\" is not a note", note));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = TruncToInt(Number(note.substr(accidental == 0 ? 1 : 2)));
    // The letter's position in the scale is its semitone: C4 is 12 * 5 + 0 = 60, and Bb3 is 12 * 4
    // + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(letter) + accidental;
}

std::string Words::Text(const std::string& option, std::string fallback) const {
    return Has(option) ? options.at(option) : std::move(fallback);
}

float Words::Option(const std::string& option, float fallback) const {
    return Has(option) ? Number(options.at(option)) : fallback;
}

Vec2 Words::Pair(const std::string& option) const {
    const auto halves = Split(Text(option, "0,0"), ',');
    // A single number without a comma is both front and back, so bars=3 means 3,3.
    return {Number(halves.front()), Number(halves.back())};
}

void Words::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", where, problem)); }
