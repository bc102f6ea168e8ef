/*
 * Turns words into text elements in a few fixed styles. The public functions differ only in size,
 * colour, outline and weight; they go through Outlined or Printed, and both end in Styled, which
 * makes the label.
 */
#include "ui/kit/texts.h"

#include "engine/widgets/label.h"
#include "ui/kit/palette.h"
#include "ui/localisation/ui_loc_label_text_mesh.h"

namespace kit {

namespace {

Element Styled(Words words, TextStyle style) {
    style.rich = true;
    // The builder holds its own copies of the words and the style, because it outlives this call.
    return Element("Text", [words = std::move(words), style](Node& node) {
        node.Add<Label>().SetStyle(style).SetText(words.literal);
        // This asks whether an id was given, not which one, so LocIDs::None also gets a localised
        // label and can be given its real text later.
        if (words.id) node.Add<UILocLabelTextMesh>().csvLineNo = ToInt(*words.id);
    });
}

Element Outlined(Words words, float size, float outline) {
    return Styled(std::move(words), {.size = size, .outline = outline, .outlineColor = ink, .shadow = 0.07f});
}

Element Printed(Words words, float size, Color color, int weight) {
    return Styled(std::move(words), {.size = size, .color = color, .wrap = true, .lineHeight = 1.3f, .weight = weight});
}

}  // namespace

Element Headline(Words words) { return Outlined(std::move(words), 120.0f, 0.08f); }
Element Title(Words words) { return Outlined(std::move(words), 72.0f, 0.09f); }
Element Heading(Words words) { return Outlined(std::move(words), 56.0f, 0.1f); }
Element Text(Words words) { return Outlined(std::move(words), 44.0f, 0.11f); }
Element Caption(Words words) { return Outlined(std::move(words), 34.0f, 0.12f); }

Element Lead(Words words) { return Printed(std::move(words), 54.0f, ink, 900); }
Element Body(Words words) { return Printed(std::move(words), 44.0f, ink, 800); }
Element Note(Words words) { return Printed(std::move(words), 34.0f, brown, 800); }

}  // namespace kit
