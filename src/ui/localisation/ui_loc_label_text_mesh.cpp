/*
 * Adds reading direction and finish to the text label. Both overrides edit a copy of the label's
 * style and set it back, and leave the font and the text themselves to UILocLabelText.
 */
#include "ui/localisation/ui_loc_label_text_mesh.h"

#include <algorithm>

#include "engine/widgets/label.h"

namespace {

bool IsAscii(std::string_view text) {
    // A plain char may be signed, and a byte such as 0xD7 would then be negative and pass the
    // test. An empty text counts as ASCII.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::optional<FontOverrideScriptable::Material> MaterialFor(const FontOverrideScriptable& fonts,
                                                            LocManager::FontStyles style) {
    switch (style) {
        case LocManager::FontStyles::Normal: return fonts.normalMaterial;
        case LocManager::FontStyles::Stroked: return fonts.strokedMaterial;
        case LocManager::FontStyles::Underlined: return fonts.underlinedMaterial;
    }
    return std::nullopt;
}

}  // namespace

void UILocLabelTextMesh::SetTextContent(std::string text, bool isRightToLeftLanguage) {
    TextStyle style = TextLabel().Style();
    // Numbers and Latin names read from the left in any language.
    style.rightToLeft = isRightToLeftLanguage && !IsAscii(text);
    TextLabel().SetStyle(std::move(style));
    UILocLabelText::SetTextContent(std::move(text), isRightToLeftLanguage);
}

void UILocLabelTextMesh::OverrideFont(const FontOverrideScriptable* fontOverride) {
    if (!fontOverride || fontOverride->tmpFont.empty()) return UseFont("", 1.0f);
    UseFont(fontOverride->tmpFont, fontOverride->tmpFontSizePercentage);

    // Comes after UseFont, which saves the label's own outline and shadow for the way back.
    // Without a material both stay as they are.
    if (const auto material = MaterialFor(*fontOverride, translatedFontStyle)) {
        TextStyle style = TextLabel().Style();
        style.outline = material->outline;
        style.shadow = material->shadow;
        TextLabel().SetStyle(std::move(style));
    }
}
