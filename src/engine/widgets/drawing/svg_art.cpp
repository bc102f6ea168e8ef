#include "engine/widgets/drawing/svg_art.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/text/bitmap_pen.h"
#include "engine/widgets/drawing/art_sizes.h"

namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

const guint8* Bytes(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

Document Open(const std::string& source, const std::string& path) {
    Document document(rsvg_handle_new_from_data(Bytes(source), source.size(), nullptr), g_object_unref);
    if (!document) throw DataError(path + ": not valid SVG");
    return document;
}

std::optional<Edges> ReadSlice(std::string_view source, const std::string& path) {
    constexpr std::string_view attribute = "data-slice=\"";
    const std::size_t start = source.find(attribute);
    if (start == std::string_view::npos) return std::nullopt;
    source.remove_prefix(start + attribute.size());
    std::vector<float> sides;
    for (const std::string& piece : Split(source.substr(0, source.find('"')), ' ')) {
        if (const auto side = ParseFloat(piece)) sides.push_back(*side);
    }
    if (sides.size() != 4) throw DataError(path + ": data-slice: expected four numbers");
    return Edges(sides[0], sides[1], sides[2], sides[3]);
}

// Shades as a painter mixes them: lights lean to cream, and shadows gain saturation instead of turning grey.
std::string ShadeStyles(Color base) {
    const Vec3 rgb = base.Rgb();
    const Vec3 brightened = glm::min(rgb * 1.12f + 0.05f, 1.0f);
    const Vec3 cream{1.0f, 1.0f, 0.9f};
    const auto darken = [rgb](float power, float light) {
        return glm::pow(rgb, Vec3(power)) * light + Vec3(0, 0, 0.04f);
    };
    const std::pair<const char*, Vec3> shades[] = {
        {"pale", Lerp(brightened, cream, 0.58f)},
        {"light", Lerp(brightened, cream, 0.2f * Length(rgb) / Length(cream))},
        {"base", rgb},
        {"dark", darken(1.5f, 0.86f)},
        {"deep", darken(1.8f, 0.58f)}};
    std::string styles;
    for (const auto& [name, shade] : shades) {
        const glm::ivec3 bytes(glm::round(shade * 255.0f));
        styles += fmt::format(".{0}{{fill:{1}!important;stop-color:{1}!important}}", name,
                              fmt::format("rgb({},{},{})", bytes.r, bytes.g, bytes.b));
    }
    return styles;
}

void Desaturate(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t light = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | light * 0x010101;
    }
}

}  // namespace

SvgArt::SvgArt(std::string assetPath)
    : path(std::move(assetPath)), source(Assets::ReadText(path)), slice(ReadSlice(source, path)) {
    size = ArtSizes::Of(source, path);
}

Bitmap SvgArt::Paint(Vec2i pixels, std::optional<Color> paint, bool grey) const {
    Bitmap bitmap(pixels);
    PaintRows(pixels, 0, bitmap, paint, grey);
    return bitmap;
}

void SvgArt::PaintRows(Vec2i pixels, int top, Bitmap& rows, std::optional<Color> paint, bool grey) const {
    const Document document = Open(source, path);
    if (paint) {
        const std::string styles = ShadeStyles(*paint);
        rsvg_handle_set_stylesheet(document.get(), Bytes(styles), styles.size(), nullptr);
    }
    {
        // The rows' bitmap is their clip, and the picture moves up by a whole number of rows, which keeps every edge
        // where the whole picture has it. Cairo rounds a gradient about the middle of what it draws, which the band
        // cuts: a shaded pixel may come out a level or two off. From the top, nothing moves.
        const BitmapPen pen(rows);
        const Vec2 scale = Vec2(pixels) / size;
        if (top) cairo_translate(pen, 0.0, -top);
        cairo_scale(pen, scale.x, scale.y);
        const RsvgRectangle whole{0.0, 0.0, size.x, size.y};
        rsvg_handle_render_document(document.get(), pen, &whole, nullptr);
    }
    if (grey) Desaturate(rows);
}
