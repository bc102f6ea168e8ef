#include "engine/text/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

// What a font is loaded with, which the way its glyphs are painted depends on.
void ConfigureFonts(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    // The system's language must not change which fonts are picked.
    pango_context_set_language(context, pango_language_from_string("en"));
}

// The fonts that this thread has loaded by their descriptions, kept for the thread's life, as its font map keeps them.
class ThreadFonts {
public:
    ThreadFonts() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        ConfigureFonts(context);
    }
    ThreadFonts(const ThreadFonts&) = delete;
    ThreadFonts& operator=(const ThreadFonts&) = delete;
    ~ThreadFonts() {
        for (const auto& [name, font] : fonts) g_object_unref(font);
        g_object_unref(context);
    }

    PangoFont* Load(const std::string& name) {
        auto [found, isNew] = fonts.try_emplace(name, nullptr);
        if (isNew) {
            PangoFontDescription* description = pango_font_description_from_string(name.c_str());
            found->second = pango_font_map_load_font(pango_context_get_font_map(context), context, description);
            pango_font_description_free(description);
            if (!found->second) {
                fonts.erase(found);
                throw std::runtime_error("No font is found for " + name);
            }
        }
        return found->second;
    }

private:
    PangoContext* context;
    std::unordered_map<std::string, PangoFont*> fonts;
};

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

    // Calls back with each glyph that shows: its font, the start of its line, its origin from there, and the colour
    // that its markup gives it. Placed as Pango places them when it shows the lines that ForEachLine gives.
    template <class Visit>
    void ForEachGlyph(float width, Visit visit) const {
        const float share = LeadingShare(style.align);
        const float outline = style.outline * em;
        for (int line = 0; line < Lines(); ++line) {
            const float middle = (static_cast<float>(line) + 0.5f) * style.lineHeight;
            const Vec2 start(outline + (width - 2.0f * outline - WidthOf(line)) * share,
                             (middle + capitalHeight / 2.0f) * em);
            int along = 0;  // Pango's units, added up as Pango does.
            for (const GSList* item = pango_layout_get_line_readonly(layout, line)->runs; item; item = item->next) {
                const auto* run = static_cast<const PangoGlyphItem*>(item->data);
                const std::optional<Color> color = ColorOf(*run->item);
                along += run->start_x_offset;
                for (int index = 0; index < run->glyphs->num_glyphs; ++index) {
                    const PangoGlyphInfo& info = run->glyphs->glyphs[index];
                    if (info.glyph != PANGO_GLYPH_EMPTY) {
                        const Vec2 offset(along + info.geometry.x_offset, info.geometry.y_offset - run->y_offset);
                        visit(run->item->analysis.font, info.glyph, start, offset / float(PANGO_SCALE), color);
                    }
                    along += info.geometry.width;
                }
                along += run->end_x_offset;
            }
        }
    }

    int MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout); }

private:
    // The last colour given wins, as when Pango shows the text.
    static std::optional<Color> ColorOf(const PangoItem& item) {
        std::optional<Color> color;
        for (const GSList* each = item.analysis.extra_attrs; each; each = each->next) {
            const auto* attribute = static_cast<const PangoAttribute*>(each->data);
            if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
            const PangoColor& given = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            color = Color{given.red / 65535.0f, given.green / 65535.0f, given.blue / 65535.0f};
        }
        return color;
    }

    int Lines() const { return pango_layout_get_line_count(layout); }

    float WidthOf(int line) const {
        PangoRectangle extent;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &extent);
        return static_cast<float>(extent.width) / PANGO_SCALE;
    }

    void Configure(PangoContext* context) const {
        ConfigureFonts(context);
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

Typesetter::GlyphRun Typesetter::Shape(std::string_view text, const TextStyle& style, const Fit& fit,
                                       float pixelsPerUnit) {
    GlyphRun run;
    if (fit.fontSize <= 0.0f || text.empty()) return run;

    struct Glyph {
        PangoFont* font;
        PangoGlyph glyph;
        Vec2 line;
        Vec2 origin;  // From the line's start.
        Color color;
    };
    Paragraph paragraph(text, style);
    paragraph.Set(fit.fontSize, fit.wrapWidth);
    std::vector<Glyph> glyphs;
    const Color solid = style.color.WithAlpha(1.0f);
    paragraph.ForEachGlyph(fit.size.x * em / fit.fontSize,
                           [&](PangoFont* font, PangoGlyph glyph, Vec2 line, Vec2 origin, std::optional<Color> color) {
                               glyphs.push_back({font, glyph, line, origin, color.value_or(solid)});
                           });

    const float scale = fit.fontSize / em * pixelsPerUnit;
    const auto margin = static_cast<float>(Margin(style, fit, pixelsPerUnit));
    // Four places within a pixel each way for an outline look as sharp as any, and keep few pictures of each glyph.
    constexpr float steps = 4.0f;
    std::unordered_map<PangoFont*, std::string> names;
    std::unordered_map<std::string, int> known;
    const auto lay = [&](const Glyph& glyph, Vec2 shift, float stroke, Color color) {
        // Worked out as Cairo does, so that a letter about halfway between two pixels goes the same way as in Paint:
        // in doubles, from the start of the line, which Cairo keeps to a 256th of a pixel.
        const glm::dvec2 line =
            glm::round((double(margin) + (glm::dvec2(glyph.line) + glm::dvec2(shift)) * double(scale)) * 256.0) / 256.0;
        const glm::dvec2 exact = line + glm::dvec2(glyph.origin) * double(scale);
        const Vec2 at(exact);
        // Cairo shows glyphs on whole pixels, which the letters keep; only outlines, filled as paths, lie between.
        Vec2 pixel(glm::floor(stroke > 0.0f ? exact : exact + 0.5));
        Vec2 step = glm::round((at - pixel) * steps) * (stroke > 0.0f ? 1.0f : 0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            if (step[axis] < steps) continue;
            pixel[axis] += 1.0f;
            step[axis] = 0.0f;
        }

        auto [name, unnamed] = names.try_emplace(glyph.font);
        if (unnamed) {
            PangoFontDescription* description = pango_font_describe_with_absolute_size(glyph.font);
            char* words = pango_font_description_to_string(description);
            name->second = words;
            g_free(words);
            pango_font_description_free(description);
        }
        std::string key = name->second + '\n';
        for (const float value : {static_cast<float>(glyph.glyph), scale, stroke, step.x, step.y}) {
            key.append(reinterpret_cast<const char*>(&value), sizeof(value));
        }
        auto [picture, isNew] = known.try_emplace(std::move(key), static_cast<int>(run.pictures.size()));
        if (isNew) {
            PangoRectangle ink;
            pango_font_get_glyph_extents(glyph.font, glyph.glyph, &ink, nullptr);
            if (ink.width <= 0 || ink.height <= 0) {
                picture->second = -1;
                return;
            }
            // Room for the outline, for the antialiasing and for a border left clear, so that filtering at the
            // picture's edge picks up nothing.
            const float room = stroke / 2.0f * scale + 2.0f;
            const Vec2 low = Vec2(ink.x, ink.y) / float(PANGO_SCALE) * scale;
            const Vec2 high = low + Vec2(ink.width, ink.height) / float(PANGO_SCALE) * scale;
            const Vec2 corner = glm::ceil(room - low);
            run.pictures.push_back({.key = picture->first,
                                    .font = name->second,
                                    .glyph = glyph.glyph,
                                    .scale = scale,
                                    .stroke = stroke,
                                    .origin = corner + step / steps,
                                    .size = Vec2i(corner + glm::ceil(high + room) + 1.0f)});
        }
        if (picture->second < 0) return;
        run.quads.push_back(
            {picture->second, Vec2i(pixel) - Vec2i(glm::floor(run.pictures[picture->second].origin)), color});
    };

    const float stroke = 2.0f * style.outline * em;
    if (style.shadow > 0.0f) {
        for (const Glyph& glyph : glyphs) lay(glyph, {0.0f, style.shadow * em}, stroke, style.outlineColor);
    }
    if (style.outline > 0.0f) {
        for (const Glyph& glyph : glyphs) lay(glyph, {}, stroke, style.outlineColor);
    }
    // As Paint overprints: once to the left and twice to the right.
    const float sides = NeedsOverprint(text, style) ? overprint * em : 0.0f;
    const float shifts[] = {-sides, sides, sides};
    for (const float shift : sides > 0.0f ? std::span(shifts) : std::span(shifts).last(1)) {
        for (const Glyph& glyph : glyphs) lay(glyph, {shift, 0.0f}, 0.0f, glyph.color);
    }
    return run;
}

Bitmap Typesetter::PaintGlyph(const GlyphRun::Picture& picture) {
    Bitmap bitmap(picture.size);
    BitmapPen pen(bitmap);
    cairo_translate(pen, picture.origin.x, picture.origin.y);
    cairo_scale(pen, picture.scale, picture.scale);
    pen.SetColor(Colors::white);

    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_glyph_string_set_size(glyphs, 1);
    glyphs->glyphs[0] = {};
    glyphs->glyphs[0].glyph = picture.glyph;
    glyphs->glyphs[0].attr.is_cluster_start = 1;
    thread_local ThreadFonts fonts;
    PangoFont* font = fonts.Load(picture.font);
    cairo_move_to(pen, 0.0, 0.0);
    if (picture.stroke > 0.0f) {
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(pen, picture.stroke);
        pango_cairo_glyph_string_path(pen, font, glyphs);
        cairo_fill_preserve(pen);
        cairo_stroke(pen);
    } else {
        pango_cairo_show_glyph_string(pen, font, glyphs);
    }
    pango_glyph_string_free(glyphs);
    return bitmap;
}
