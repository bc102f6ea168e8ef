/*
 * Splits rich text into plain text and colour spans in one pass, with a stack of open spans that
 * pairs each closing tag with the latest opening one.
 */
#include "engine/text/markup.h"

#include "engine/base/strings.h"

Markup Markup::Parse(std::string_view text) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";

    Markup markup;
    std::vector<std::size_t> open;
    const auto takeTag = [&](std::string_view tag) {
        if (EqualsIgnoringCase(tag, closing) && !open.empty()) {
            markup.spans[open.back()].end = markup.plain.size();
            open.pop_back();
            return true;
        }
        if (!EqualsIgnoringCase(tag.substr(0, opening.size()), opening)) return false;
        const auto color = Color::Parse(tag.substr(opening.size(), tag.size() - opening.size() - 1));
        if (!color) return false;
        open.push_back(markup.spans.size());
        // With four bytes of plain text so far, a tag around "50" gives begin 4 and, once closed,
        // end 6.
        markup.spans.push_back({markup.plain.size(), 0, *color});
        return true;
    };

    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && takeTag(text.substr(0, tagEnd + 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // A rejected tag gives up only its first byte, so a real tag later in the same stretch
            // is still found.
            markup.plain += text.front();
            text.remove_prefix(1);
        }
    }
    for (const std::size_t unclosed : open) markup.spans[unclosed].end = markup.plain.size();
    return markup;
}
