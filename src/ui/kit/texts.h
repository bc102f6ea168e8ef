#pragma once

#include <optional>

#include "ui/kit/element.h"

enum class LocIDs;

namespace kit {

// What a text says at first. Given a LocIDs, even None, it follows the language and binds to a localised label; given
// anything else it is a bare Label, for numbers and times.
struct Words {
    Words() = default;
    Words(LocIDs id) : id(id) {}
    Words(const char* literal) : literal(literal) {}
    Words(std::string literal) : literal(std::move(literal)) {}
    Words(int number) : literal(std::to_string(number)) {}

    std::optional<LocIDs> id;
    std::string literal;
};

// White with an ink outline, for use on colour. One line, which shrinks to fit.
Element Headline(Words words = {});  // 120
Element Title(Words words = {});     // 72
Element Heading(Words words = {});   // 56
Element Text(Words words = {});      // 44
Element Caption(Words words = {});   // 34

// For use on cream. These wrap.
Element Lead(Words words = {});  // 54, ink
Element Body(Words words = {});  // 44, ink
Element Note(Words words = {});  // 34, brown

}  // namespace kit
