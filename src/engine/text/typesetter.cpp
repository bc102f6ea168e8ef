#include "engine/text/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "engine/text/bitmap_pen.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace {

// All text is shaped at this one size and then scaled, so that each font is loaded once.
constexpr float em = 64.0f;
constexpr std::string_view families = "M PLUS 1,Noto Sans,Noto Sans Thai,Noto Sans CJK SC";
// Lines are centred on their capitals and not by the fonts' own metrics, which differ from script to script.
constexpr float capitalHeight = 0.73f;
// Outlines would close the gaps between letters, which therefore widen by this share of the outline.
constexpr float tracking = 0.28f;
// The heaviest Cyrillic and Thai fonts are only bold. Overprinted this far to each side, they match the Latin one.
constexpr float overprint = 0.016f;
constexpr float shrinkStep = 0.94f;
constexpr float tolerance = 0.5f;

bool NeedsOverprint(std::string_view text, const TextStyle& style) {
    if (style.weight < PANGO_WEIGHT_HEAVY) return false;
    const std::string valid = ValidUtf8(text);
    for (const char* letter = valid.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(letter));
        if (script == G_UNICODE_SCRIPT_CYRILLIC || script == G_UNICODE_SCRIPT_THAI) return true;
    }
    return false;
}

// A text shaped into lines.
class Paragraph {
public:
    Paragraph(std::string_view text, const TextStyle& style) : style(style) {
        // Pango's default font map is the calling thread's own, so that threads may shape and paint side by side.
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        Configure(context);
        layout = pango_layout_new(context);
        g_object_unref(context);

        const std::string valid = ValidUtf8(text);
        const Markup markup = style.rich ? Markup::Parse(valid) : Markup{valid};
        pango_layout_set_text(layout, markup.plain.c_str(), -1);
        SetAttributes(markup.spans);
    }
    Paragraph(const Paragraph&) = delete;
    Paragraph& operator=(const Paragraph&) = delete;
    ~Paragraph() { g_object_unref(layout); }

    // Breaks the lines for a font size and a width, and gives the room that they take.
    Vec2 Set(float fontSize, float width) {
        const float outlines = 2.0f * style.outline * fontSize;
        const bool wraps = style.wrap && width < Typesetter::unlimited;
        const float lineWidth = std::max(1.0f, width + tolerance - outlines) * em / fontSize;
        pango_layout_set_width(layout, wraps ? pango_units_from_double(lineWidth) : -1);

        float widest = 0.0f;
        for (int line = 0; line < Lines(); ++line) widest = std::max(widest, WidthOf(line));
        return {widest * fontSize / em + outlines, static_cast<float>(Lines()) * style.lineHeight * fontSize};
    }

    // Calls back with the pen at the start of each line's baseline, in a block of this width.
    void ForEachLine(cairo_t* pen, float width, float drop, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
        const float share = LeadingShare(style.align);
        const float outline = style.outline * em;
        for (int line = 0; line < Lines(); ++line) {
            const float middle = (static_cast<float>(line) + 0.5f) * style.lineHeight;
            cairo_move_to(pen, outline + (width - 2.0f * outline - WidthOf(line)) * share,
                          (middle + capitalHeight / 2.0f + drop) * em);
            draw(pen, pango_layout_get_line_readonly(layout, line));
        }
    }

    int MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout); }

private:
    int Lines() const { return pango_layout_get_line_count(layout); }

    float WidthOf(int line) const {
        PangoRectangle extent;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &extent);
        return static_cast<float>(extent.width) / PANGO_SCALE;
    }

    void Configure(PangoContext* context) const {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);
        // The system's language must not change which fonts are picked.
        pango_context_set_language(context, pango_language_from_string("en"));
        pango_context_set_base_dir(context, style.rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

        PangoFontDescription* font = pango_font_description_new();
        const std::string list = (style.font.empty() ? "" : style.font + ",") + std::string(families);
        pango_font_description_set_family(font, list.c_str());
        pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
        pango_font_description_set_absolute_size(font, em * PANGO_SCALE);
        pango_context_set_font_description(context, font);
        pango_font_description_free(font);
    }

    void SetAttributes(const std::vector<Markup::Span>& spans) {
        const auto channel = [](float value) { return static_cast<guint16>(value * 65535.0f); };
        PangoAttrList* list = pango_attr_list_new();
        pango_attr_list_insert(list,
                               pango_attr_letter_spacing_new(pango_units_from_double(style.outline * tracking * em)));
        for (const auto& [begin, end, color] : spans) {
            PangoAttribute* attribute = pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
            attribute->start_index = static_cast<guint>(begin);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(list, attribute);
        }
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }

    const TextStyle& style;
    PangoLayout* layout;
};

}  // namespace

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style, float width) {
    if (text.empty() || style.size <= 0.0f) return {0.0f, style.size * style.lineHeight};
    return Paragraph(text, style).Set(style.size, width);
}

int Typesetter::MissingGlyphs(std::string_view text, const TextStyle& style) {
    if (text.empty()) return 0;
    return Paragraph(text, style).MissingGlyphs();
}

Typesetter::Fit Typesetter::FitInto(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty() || style.size <= 0.0f) return {};
    Paragraph paragraph(text, style);
    const float smallest = style.size * Clamp(style.shrinkTo, 0.1f, 1.0f);
    Fit fit{.fontSize = style.size, .wrapWidth = box.x};
    while (true) {
        fit.size = paragraph.Set(fit.fontSize, box.x);
        // The gap that a line keeps to its neighbours is not missed at the edge of the box.
        const float inkHeight = fit.size.y - (style.lineHeight - 1.0f) * fit.fontSize;
        fit.overflows = fit.size.x > box.x + 2.0f * tolerance || inkHeight > box.y + tolerance;
        if (!fit.overflows || fit.fontSize <= smallest) return fit;
        fit.fontSize = std::max(smallest, fit.fontSize * shrinkStep);
    }
}

int Typesetter::Margin(const TextStyle& style, const Fit& fit, float pixelsPerUnit) {
    constexpr float accents = 0.2f;
    return CeilToInt((style.outline + style.shadow + accents) * fit.fontSize * pixelsPerUnit);
}

Vec2i Typesetter::PictureSize(const TextStyle& style, const Fit& fit, float pixelsPerUnit) {
    return Vec2i(glm::ceil(fit.size * pixelsPerUnit)) + 2 * Margin(style, fit, pixelsPerUnit);
}

Bitmap Typesetter::Paint(std::string_view text, const TextStyle& style, const Fit& fit, float pixelsPerUnit) {
    const int margin = Margin(style, fit, pixelsPerUnit);
    Bitmap bitmap(PictureSize(style, fit, pixelsPerUnit));
    if (fit.fontSize <= 0.0f) return bitmap;

    Paragraph paragraph(text, style);
    paragraph.Set(fit.fontSize, fit.wrapWidth);
    const float width = fit.size.x * em / fit.fontSize;
    const float scale = fit.fontSize / em * pixelsPerUnit;

    BitmapPen pen(bitmap);
    cairo_translate(pen, margin, margin);
    cairo_scale(pen, scale, scale);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(pen, 2.0f * style.outline * em);
    const auto paintOutline = [&](float drop) {
        pen.SetColor(style.outlineColor);
        paragraph.ForEachLine(pen, width, drop, pango_cairo_layout_line_path);
        cairo_fill_preserve(pen);
        cairo_stroke(pen);
    };
    if (style.shadow > 0.0f) paintOutline(style.shadow);
    if (style.outline > 0.0f) paintOutline(0.0f);
    pen.SetColor(style.color);
    if (NeedsOverprint(text, style)) {
        cairo_translate(pen, -overprint * em, 0.0);
        paragraph.ForEachLine(pen, width, 0.0f, pango_cairo_show_layout_line);
        cairo_translate(pen, 2.0f * overprint * em, 0.0);
    }
    paragraph.ForEachLine(pen, width, 0.0f, pango_cairo_show_layout_line);
    return bitmap;
}
