#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// One line of a model file, cut into words: "3+ ball skin 0,1,0 .3 rot=0,0,20 m". It knows where it came from, so
// that whatever is wrong with it throws a DataError such as "models/units/caveman.model:12: expected x,y,z".
struct ModelLine {
    struct Option {
        std::string name;
        std::string value;  // Empty for a flag.
    };

    // The lines of a file. Those between a "def" or a "group" and its "end" become its body.
    static std::vector<ModelLine> ParseAll(std::string_view text, std::string_view fileName);

    bool AppliesTo(int stage) const { return stage >= firstStage && stage <= lastStage; }
    const std::string& Argument(int index) const;
    void ExpectArguments(int least, int most) const;
    const Option* Find(std::string_view option) const;
    float Number(std::string_view option, float fallback) const;

    std::vector<float> Numbers(std::string_view word, int least, int most) const;
    Vec2 Pair(std::string_view word) const;
    Vec3 Point(std::string_view word) const;  // "x,y,z", or "0" for the origin.
    Vec3 Size(std::string_view word) const;   // "x,y,z", or one number for all three.
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string place;
    int firstStage = 0;
    int lastStage = 99;
    std::string command;
    std::vector<std::string> arguments;
    std::vector<Option> options;
    std::vector<ModelLine> body;
};
