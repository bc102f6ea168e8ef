#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// Rich text taken apart: "Win <color=#FFC531>50</color> coins". Whatever is not a well-formed tag stays as text.
struct Markup {
    struct Span {
        std::size_t begin = 0;  // Bytes of the plain text.
        std::size_t end = 0;
        Color color;
    };

    static Markup Parse(std::string_view text);

    std::string plain;
    std::vector<Span> spans;  // Outer ones first.
};
