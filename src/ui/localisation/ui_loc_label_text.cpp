/*
 * Writes text and font onto the Label of the node, which EnsureInitialised finds on first use.
 * SetTextContent and UseFont use the pointer directly, so the label must be initialised before
 * they run.
 */
#include "ui/localisation/ui_loc_label_text.h"

#include "engine/text/unicode.h"
#include "engine/widgets/label.h"
#include "ui/localisation/font_override_scriptable.h"

Label& UILocLabelText::TextLabel() {
    EnsureInitialised();
    return *textLabel;
}

Color UILocLabelText::TextColour() { return TextLabel().GetColor(); }

void UILocLabelText::SetTextColour(Color colour) { TextLabel().SetColor(colour); }

bool UILocLabelText::IsTextInitialised() const { return static_cast<bool>(textLabel); }

void UILocLabelText::Init() {
    textLabel = GetNode().Get<Label>();
    if (!textLabel)
        throw std::logic_error(fmt::format("Could not find Text component attached to '{}'", GetNode().name));
}

void UILocLabelText::SetTextContent(std::string text, bool /*isRightToLeftLanguage*/) {
    textLabel->SetText(forceUpperCase ? ToUpper(text) : std::move(text));
}

void UILocLabelText::OverrideFont(const FontOverrideScriptable* fontOverride) {
    if (!fontOverride) return UseFont("", 1.0f);
    UseFont(fontOverride->font, fontOverride->fontSizePercentage);
}

void UILocLabelText::UseFont(const std::string& family, float sizeFactor) {
    if (family.empty() && !originalStyle) return;
    // Saved once, at the first change, so that factors do not build up: a size of 40 at 0.5 gives
    // 20, and then at 0.75 gives 30, not 15.
    if (!originalStyle) originalStyle = textLabel->Style();

    // Starts from the present style, so that fields not set below, such as rightToLeft, survive.
    TextStyle style = textLabel->Style();
    if (family.empty()) {
        style.font = originalStyle->font;
        style.size = originalStyle->size;
        style.outline = originalStyle->outline;
        style.shadow = originalStyle->shadow;
        originalStyle.reset();
    } else {
        style.font = family;
        // A size of 30 at 0.75 is 22.5 and becomes 22.
        style.size = std::trunc(originalStyle->size * sizeFactor);
    }
    textLabel->SetStyle(std::move(style));
}
