/*
 * Paints the sprite sheet from an SVG file and draws all of a view's sprites from it in one call.
 * The vertices are uploaded anew at each Draw. Blending and depth state are left as the caller set
 * them, which ScenePass does just before.
 */
#include "engine/render/passes/sprite_pass.h"

#include <librsvg/rsvg.h>

#include "engine/base/assets.h"
#include "engine/base/lists.h"

namespace {

using Vertex = SpriteBatch::Vertex;

// The sheet is square, with 96 pixels to a column: 4 columns would make it 384 wide and high.
constexpr int sheetPixels = 96 * SpriteBatch::sheetColumns;
constexpr std::string_view sheetFile = "effects/sprites.svg";

Picture PaintSheet() {
    const std::string svg = Assets::ReadText(sheetFile);
    RsvgHandle* drawing = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    if (!drawing) throw DataError(fmt::format("{}: not an SVG picture", sheetFile));

    // The sprites are grey, so the order of Cairo's colour channels makes no difference.
    Picture sheet{Vec2i(sheetPixels)};
    // Cairo paints straight into the sheet's own bytes, so these must stay where they are until
    // the surface is destroyed. Rows are packed at 4 bytes a pixel.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(sheet.bytes.data(), CAIRO_FORMAT_ARGB32, sheetPixels,
                                                                   sheetPixels, sheetPixels * 4);
    cairo_t* painter = cairo_create(surface);
    const RsvgRectangle whole{0, 0, sheetPixels, sheetPixels};
    rsvg_handle_render_document(drawing, painter, &whole, nullptr);
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    g_object_unref(drawing);
    return sheet;
}

}  // namespace

SpritePass::SpritePass()
    : program(Assets::ReadText("shaders/sprite.vert"), Assets::ReadText("shaders/sprite.frag")),
      geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      sheet(std::make_shared<Texture>(Vec2i(sheetPixels), PaintSheet)) {}

void SpritePass::Draw(gl::Device& device, const SceneView& view) {
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    device.Bind(*sheet);
    geometry.Upload(view.sprites.Vertices(), view.sprites.Indices());
    // Triangles are drawn in the order in which the sprites were added.
    device.Draw(geometry, 0, Count(view.sprites.Indices()));
}
