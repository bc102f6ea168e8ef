/*
 * Describes the small readouts of the interface as trees of elements: a picture, a text and a
 * painted shape, placed by insets and fixed sizes. Callers pass the words, colours and children
 * that lie on top, and the names given to the parts are how other code finds them again. Where an
 * enum picks a colour, an icon or a background, its value is the index into a small array.
 */
#include "ui/kit/readouts.h"

#include <array>

#include "army/catalogue/animal_rarity.h"
#include "army/currency.h"
#include "engine/widgets/slider.h"
#include "ui/kit/containers.h"
#include "ui/kit/frames.h"
#include "ui/kit/pictures.h"
#include "ui/widgets/watched.h"

namespace kit {

// The entries follow the values of AnimalRarity, as do the names in Card: 0 is sky, 1 violet, 2
// gold. A value past the end makes at() throw, so a new rarity needs an entry in both arrays.
Color RarityColor(AnimalRarity rarity) { return std::array{sky, violet, gold}.at(ToInt(rarity)); }

Element Amount(std::string_view icon, Words words, float fontSize) {
    return Row({Icon(icon, fontSize * 1.35f), Heading(std::move(words)).Font(fontSize)}).Named("Amount").Gap(8.0f);
}

Element Price(Currency currency, Words words) {
    return Amount(std::array{"coin", "gem", "stable_expansion"}.at(ToInt(currency)), std::move(words));
}

Element Counter(std::string_view icon, Words words) {
    // Insets run left, top, right, bottom. The trough starts 36 in, so the icon, 100 wide, sticks
    // out beyond its left end, and the text starts at 104, just clear of the icon.
    return Box({Stretched(Shape("track")).Inset({36.0f, 12.0f, 0.0f, 12.0f}),
                Text(std::move(words)).Inset({104.0f, 0.0f, 24.0f, 0.0f}), Icon(icon, 100.0f).Left()})
        .Named("Counter")
        .Size(300.0f, 100.0f);
}

Element Timer(Words words) {
    return Pill({Icon("timer", 52.0f), Caption(std::move(words)).Font(38.0f)})
        .Named("Timer")
        .Pad({14.0f, 8.0f, 26.0f, 8.0f});
}

Element Prize(std::string_view icon, Words words, Color color) {
    return Box({Stretched(Shape("glow")).Tint(white.WithAlpha(0.7f)).Inset({10.0f, 10.0f, 10.0f, 40.0f}),
                Art(IconSprite(icon)).Named("Icon").Inset({26.0f, 22.0f, 26.0f, 66.0f}),
                Text(std::move(words)).Inset({14.0f, 0.0f}).Bottom(30.0f)})
        .Named("Prize")
        .With<Watched>()
        .On(Shape("plate").Painted(color))
        .Size(220.0f, 244.0f);
}

Element Bar(Color color, Elements over) {
    // The fill starts from a round dab, so that a small value still follows the curve of the track.
    constexpr float dab = 30.0f;
    // The painted shape reaches 30 to the left of the part that the slider drives. That part's
    // parent starts 36 in, so the colour begins at 36 - 30 = 6, the same margin as on the other
    // sides.
    const Element fill = Box({Stretched(Shape("fill").Painted(color)).Inset({-dab, 0.0f, 0.0f, 0.0f})}).Named("Fill");
    // The slider finds its fill by the name "Fill", so the name must stay the same in both places.
    return Box({Box({fill}).Inset({6.0f + dab, 6.0f, 6.0f, 6.0f})})
        .Named("Bar")
        .On(Shape("track"))
        .Height(60.0f)
        .With<Slider>([](Slider& slider) { slider.SetFill(Widget::Of(*slider.GetNode().FindDescendant("Fill"))); })
        .Add(std::move(over));
}

Element Badge(Words words, Color color) {
    constexpr float height = 64.0f;
    return Stack({Space(height), Caption(std::move(words)).Inset({16.0f, 0.0f, 16.0f, 4.0f})})
        .Named("Badge")
        .On(Shape("badge").Painted(color))
        .Top(-16.0f)
        .Right(-16.0f)
        .Float();
}

Element Sticker(Words words, Color color) {
    return Box({Text(std::move(words)).Wrap().Inset(28.0f)})
        .Named("Sticker")
        .On(Shape("sticker").Painted(color))
        .Size(180.0f)
        .Top(-50.0f)
        .Right(-40.0f)
        .Turn(-12.0f)
        .Float();
}

Element Tag(Words words, Color color) {
    return Stack({Caption(std::move(words))})
        .Named("Tag")
        .Pad({28.0f, 10.0f, 28.0f, 15.0f})
        .On(Shape("badge").Painted(color))
        .Fit();
}

Element Stars(int count, float size) {
    // The negative gap makes neighbours overlap by a fifth of their size: five stars of 48 take 5
    // * 48 - 4 * 9.6 = 201.6 across.
    return Row(Elements(count, Icon("star", size).Named("Star"))).Named("Stars").Gap(-0.2f * size);
}

Element RankShield(Words words, float size) {
    // Everything scales with the height: at 84 the shield is 73.5 wide and its text 42. The small
    // inset at the bottom lifts the text a little above the middle.
    return Box({Text(std::move(words)).Font(size * 0.5f).Inset({0.0f, 0.0f, 0.0f, size * 0.06f})})
        .Named("RankShield")
        .On(Shape("rank_shield").Painted(red))
        .Size(size * 0.875f, size);
}

Element Card(AnimalRarity rarity, Elements over) {
    const std::string name = std::array{"normal", "epic", "legendary"}.at(ToInt(rarity));
    // The portrait has no sprite yet; whoever uses the card fills it in. Its span is in shares of
    // the card, so it keeps its place at another size.
    return Box({Stretched(IconSprite("card_background_" + name)).Named("Background"),
                Art().Named("Portrait").Span({0.04f, 0.17f}, {0.96f, 0.93f})})
        .Named("Card")
        .Size(228.0f, 304.0f)
        .Add(std::move(over));
}

}  // namespace kit
