#pragma once

#include <optional>
#include <string>

#include "engine/text/typesetter.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widget.h"

// A text, centred from top to bottom in its widget's rectangle.
class Label final : public Graphic, public Measurable {
public:
    const std::string& Text() const { return text; }
    Label& SetText(std::string newText);
    Label& SetNumber(int number) { return SetText(std::to_string(number)); }
    std::string PlainText() const;  // Without markup.

    const TextStyle& Style() const { return style; }
    Label& SetStyle(TextStyle newStyle);
    Color GetColor() const { return style.color; }
    Label& SetColor(Color color);
    Label& SetFontSize(float size);

    // Whether the text leaves its rectangle even at the smallest size that it may shrink to.
    bool Overflows() const;
    bool LacksGlyphs() const;  // Some letter would show as an empty box.

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    const Typesetter::Fit& FitInto(Vec2 box) const;
    void Changed();

    std::string text;
    TextStyle style;
    mutable std::optional<Typesetter::Fit> fit;
    mutable Vec2 fittedBox;
};
