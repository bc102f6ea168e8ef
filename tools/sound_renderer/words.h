#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// One line of a recipe or a score: its plain words, and its options of the form name=value. Errors name the line.
class Words {
public:
    // The lines of a file that have something on them; "//" starts a comment.
    static std::vector<Words> ReadFile(const std::string& assetPath);

    const std::vector<std::string>& Plain() const { return plain; }
    const std::string& At(std::size_t index) const;
    float Number(std::string_view word) const;
    int Pitch(std::string_view note) const;  // "C4" is 60; "F#3", "Bb5".

    bool Has(const std::string& option) const { return options.contains(option); }
    std::string Text(const std::string& option, std::string fallback) const;
    float Option(const std::string& option, float fallback) const;
    Vec2 Pair(const std::string& option) const;  // "a,b"; zeros when it is missing.

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string where;
    std::vector<std::string> plain;
    std::map<std::string, std::string> options;
};
