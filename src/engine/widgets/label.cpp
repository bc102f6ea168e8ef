/*
 * Holds a text with its style and typesets it on demand. A change of text or style goes through
 * Changed, which drops the stored fit and invalidates the widget. Overflows and Draw then get the
 * fit from FitInto, which works it out anew only when it was dropped or the box has another size.
 */
#include "engine/widgets/label.h"

#include "engine/text/markup.h"
#include "engine/widgets/painter.h"

Label& Label::SetText(std::string newText) {
    if (text == newText) return *this;
    text = std::move(newText);
    Changed();
    return *this;
}

std::string Label::PlainText() const { return style.rich ? Markup::Parse(text).plain : text; }

Label& Label::SetStyle(TextStyle newStyle) {
    if (style == newStyle) return *this;
    style = std::move(newStyle);
    Changed();
    return *this;
}

Label& Label::SetColor(Color color) {
    // Bypasses Changed, so the fit is kept; Draw hands the style to the painter along with the new
    // colour.
    style.color = color;
    return *this;
}

Label& Label::SetFontSize(float size) {
    TextStyle resized = style;
    resized.size = size;
    return SetStyle(std::move(resized));
}

void Label::Changed() {
    fit.reset();
    GetWidget().Invalidate();
}

const Typesetter::Fit& Label::FitInto(Vec2 box) const {
    if (!fit || fittedBox != box) fit = Typesetter::FitInto(text, style, box);
    fittedBox = box;
    return *fit;
}

bool Label::Overflows() const { return FitInto(GetWidget().Size()).overflows; }

bool Label::LacksGlyphs() const { return Typesetter::MissingGlyphs(text, style) > 0; }

float Label::ContentWidth() const { return Typesetter::Measure(text, style).x; }

float Label::ContentHeight(float width) const {
    if (style.wrap) return Typesetter::Measure(text, style, width).y;
    // Without wrapping only newlines make lines: two of them at size 20 and line height 1.2 give 3
    // * 24 = 72.
    return static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1) * style.size * style.lineHeight;
}

void Label::Draw(Painter& painter, const Rect& rect) const {
    if (text.empty()) return;
    const Typesetter::Fit& fitted = FitInto(rect.Size());
    const float left = rect.min.x + (rect.Size().x - fitted.size.x) * LeadingShare(style.align);
    painter.DrawText(text, style, fitted, {left, rect.Centre().y + fitted.size.y / 2.0f});
}
