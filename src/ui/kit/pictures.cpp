/*
 * Makes the pieces that draw: icons, plain fills, backdrops, shadows, glows and particle emitters.
 * Names become sprite paths in IconSprite and Shape, Art and Stretched turn a sprite into a piece,
 * and the rest chain modifiers onto those or fill in a Sparkles recipe. The backdrops, shades,
 * shadows, glows and emitters float, so a row or column around them gives them no slot.
 */
#include "ui/kit/pictures.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/sparkles.h"
#include "ui/kit/containers.h"

namespace kit {

namespace {

// The recipe is captured by value, so each build sets its emitter up from the same settings.
Element Emitter(std::string name, Sparkles::Recipe recipe) {
    return Element(std::move(name), [recipe](Node& node) { node.Add<Sparkles>().recipe = recipe; }).Float();
}

Element Soft(std::string_view shape, float size, Color color) {
    return Stretched(Shape(shape)).Tint(color).Size(size).Float();
}

}  // namespace

// "reroll" becomes "icons/reroll.svg". An empty name gives an empty sprite instead of a path to
// nothing, which PopupImage uses for a picture that is filled in later.
Sprite IconSprite(std::string_view name) { return name.empty() ? Sprite() : fmt::format("icons/{}.svg", name); }
Sprite Shape(std::string_view name) { return fmt::format("kit/{}.svg", name); }

Element Icon(std::string_view name, float size) { return Art(IconSprite(name)).Named("Icon").Size(size); }

Element Art(Sprite sprite) {
    return Element("Art").With<Image>([sprite = std::move(sprite)](Image& image) {
        image.sprite = sprite;
        image.keepAspect = true;
    });
}

// Unlike Art, this leaves keepAspect alone. The image comes from On, so a later On changes that
// same image instead of adding another.
Element Stretched(Sprite sprite) { return Element("Art").On(std::move(sprite)); }
Element Solid(Color color) { return Element("Solid").On({}, color); }

Element Backdrop(Color color) {
    const Element pattern = Element("Pattern").With<Image>([](Image& image) {
        image.sprite = Shape("pattern");
        // Only the opacity changes, so the image keeps its default colour.
        image.color.a = 0.07f;
        image.tiled = true;
    });
    // The box carries the coloured image itself and the pattern is its child.
    return Box({pattern}).Named("Backdrop").Float().Blocks().With<Image>([color](Image& image) {
        image.sprite = Shape("backdrop").Painted(color);
        image.opaque = true;
    });
}

Element Shade(float strength) { return Solid(Color::Hex(0x160F28, strength)).Named("Shade").Float().Blocks(); }

Element TopShadow(float height) {
    return Stretched(Shape("fade")).Tint(ink.WithAlpha(0.6f)).Height(height).Top().Float();
}

// Bottom runs after the Top inside TopShadow and pins the same axis again, and the half turn puts
// the picture upside down.
Element BottomShadow(float height) { return TopShadow(height).Bottom().Turn(180.0f); }

Element Sunburst(float size, Color color) { return Soft("sunburst", size, color).Named("Sunburst").Animate(spin); }
Element Glow(float size, Color color) { return Soft("glow", size, color).Named("Glow"); }

Element Twinkles(Color color) {
    return Emitter("Twinkles", {.sprite = Shape("sparkle"),
                                .colors = {color, white},
                                .perSecond = 7.0f,
                                .lifetime = 1.1f,
                                .size = {36.0f, 80.0f},
                                .speed = {5.0f, 30.0f},
                                .spin = 60.0f});
}

// Size and speed follow the reach: for 100, sparks are 24 to 36 large and start at 200 to 500.
// Speed is also multiplied by drag, so stronger drag comes with a faster start.
Element Burst(float reach, Color color) {
    constexpr float drag = 5.0f;
    const Sparkles::Recipe recipe{.sprite = Shape("sparkle"),
                                  .colors = {color, color, white},
                                  .burst = 22,
                                  .lifetime = 0.8f,
                                  .size = Vec2(0.1f, 0.22f) * reach + 14.0f,
                                  .speed = Vec2(0.4f, 1.0f) * reach * drag,
                                  .drag = drag,
                                  .spin = 240.0f};
    // No size, so the emitter is a single point wherever it is placed.
    return Emitter("Burst", recipe).Size(0.0f);
}

Element Confetti() {
    const Sparkles::Recipe recipe{.sprite = Shape("confetti"),
                                  .colors = {gold, red, sky, green, violet, white},
                                  .burst = 90,
                                  .lifetime = 3.2f,
                                  .size = {28.0f, 46.0f},
                                  .speed = {100.0f, 1800.0f},
                                  .direction = -90.0f,
                                  .spread = 70.0f,
                                  .drag = 2.0f,
                                  .gravity = 260.0f,
                                  .spin = 300.0f,
                                  .tumbles = true};
    // Only the vertical axis is sized and pinned, so the emitter is a flat line along the top, as
    // wide as its parent.
    return Emitter("Confetti", recipe).Height(0.0f).Top();
}

}  // namespace kit
