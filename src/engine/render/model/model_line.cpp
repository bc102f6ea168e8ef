/*
 * Cuts the text of a model file into a tree of lines and turns their words into numbers on
 * request. ParseAll splits each line into words, ReadWords sorts those into stages, command,
 * options and arguments, and a block ends up nested in the body of the line that opened it.
 * Command names are not checked here; whoever walks the tree does that and asks for values through
 * Argument, Find, Numbers and the rest. Problems go through Fail, which puts the file and line
 * number in front of the message.
 */
#include "engine/render/model/model_line.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace {

// Bare words that count as options. A bare word that is not listed becomes an argument, so a new
// flag must be added here before Find can see it.
constexpr std::string_view flags[] = {"m",     "mz",   "flat", "smooth", "enemy", "matte",
                                      "metal", "keep", "glow", "tiles",  "flow"};

// "#" starts a comment when it stands alone, and a colour otherwise.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words = Split(ReplaceAll(Trim(text), "\t", " "), ' ');
    std::erase(words, "");
    words.erase(std::find(words.begin(), words.end(), "#"), words.end());
    return words;
}

// "3" is that stage alone, "3+" is it and those above, "1-3" is a range.
void ReadStages(ModelLine& line, std::string_view word) {
    const bool open = word.ends_with('+');
    const std::vector<std::string> ends = Split(word.substr(0, word.size() - open), '-');
    // For a single stage front and back are the same piece, so "3" gives 3 to 3. Of "3+" the plus
    // is already cut off, and lastStage keeps its default.
    const auto first = ParseInt(ends.front()), last = ParseInt(ends.back());
    if (!first || !last || Count(ends) > 2) line.Fail("expected stages such as 3, 3+ or 1-3");
    line.firstStage = *first;
    if (!open) line.lastStage = *last;
}

// Needs at least one word. Stages are recognised by a leading digit, so a command cannot start
// with one.
void ReadWords(ModelLine& line, const std::vector<std::string>& words) {
    auto word = words.begin();
    if (word->front() >= '0' && word->front() <= '9') ReadStages(line, *word++);
    if (word == words.end()) line.Fail("expected a command");
    line.command = *word++;
    for (; word != words.end(); ++word) {
        if (const std::size_t equals = word->find('='); equals != std::string::npos) {
            line.options.push_back({word->substr(0, equals), word->substr(equals + 1)});
        } else if (Includes(flags, *word)) {
            line.options.push_back({*word, ""});
        } else {
            line.arguments.push_back(*word);
        }
    }
}

}  // namespace

std::vector<ModelLine> ModelLine::ParseAll(std::string_view text, std::string_view fileName) {
    std::vector<ModelLine> open(1);  // The file itself, then each block that has not ended yet.
    int number = 0;
    for (const std::string& source : Split(text, '\n')) {
        ++number;
        const std::vector<std::string> words = WordsOf(source);
        if (words.empty()) continue;
        ModelLine line{.place = fmt::format("{}:{}", fileName, number)};
        ReadWords(line, words);
        if (line.command == "def" || line.command == "group") {
            open.push_back(std::move(line));
            continue;
        }
        if (line.command == "end") {
            if (Count(open) == 1) line.Fail("nothing to end");
            // The finished block takes the place of its "end" line and then joins the body of the
            // block around it, so nested blocks close from the inside out.
            line = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(line));
    }
    if (Count(open) > 1) open.back().Fail("this block has no end");
    return std::move(open.front().body);
}

const std::string& ModelLine::Argument(int index) const {
    if (!HasIndex(arguments, index)) Fail(fmt::format("too few values for \"{}\"", command));
    return arguments[index];
}

// Asking for the last required argument is enough to throw when there are too few.
void ModelLine::ExpectArguments(int least, int most) const {
    if (least > 0) Argument(least - 1);
    if (Count(arguments) > most) Fail(fmt::format("unexpected \"{}\"", arguments[most]));
}

// The first match wins when an option is written twice. The pointer leads into this line's own
// options and lasts no longer than they do.
const ModelLine::Option* ModelLine::Find(std::string_view option) const {
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == option; });
    return found == options.end() ? nullptr : &*found;
}

float ModelLine::Number(std::string_view option, float fallback) const {
    const Option* found = Find(option);
    return found ? Numbers(found->value, 1, 1).front() : fallback;
}

std::vector<float> ModelLine::Numbers(std::string_view word, int least, int most) const {
    std::vector<float> numbers;
    for (const std::string& piece : Split(word, ',')) {
        const auto number = ParseFloat(piece);
        if (!number) Fail(fmt::format("expected numbers, not \"{}\"", word));
        numbers.push_back(*number);
    }
    if (Count(numbers) < least || Count(numbers) > most) {
        Fail(fmt::format("too {} numbers in \"{}\"", Count(numbers) < least ? "few" : "many", word));
    }
    return numbers;
}

Vec2 ModelLine::Pair(std::string_view word) const {
    const std::vector<float> numbers = Numbers(word, 2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ModelLine::Point(std::string_view word) const {
    if (word == "0") return {};
    const std::vector<float> numbers = Numbers(word, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// ".3" becomes .3,.3,.3, while "1,2,3" is read as a point.
Vec3 ModelLine::Size(std::string_view word) const {
    return Contains(word, ",") ? Point(word) : Vec3(Numbers(word, 1, 1).front());
}

void ModelLine::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", place, problem)); }
