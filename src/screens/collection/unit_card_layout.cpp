/*
 * Builds the card of a unit and, around it, the large prize card that turns over. Sizes are shares
 * of the width, so one layout serves small tiles and large cards. The elements are descriptions:
 * BuildCard runs when the card's node is made, adds the UI_AnimalTileCollection and binds the
 * parts to its fields. PrizeCard then looks up that component to add its own parts.
 */
#include "screens/collection/unit_card_layout.h"

#include "army/catalogue/animal_rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "ui/flyouts/flyouts_layout.h"
#include "ui/flyouts/stars_container.h"
#include "ui/kit/kit.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

// Height over width: a card 300 wide is 400 high.
constexpr float tallness = 4.0f / 3.0f;
constexpr float smallestNamedCard = 200.0f;

Element Portrait() { return Art().Named("Portrait").Span({0.04f, 0.2f}, {0.96f, 0.92f}); }

// The type grows with the card but never falls below 34, so widths up to 340 share that size.
// Cards under 400 wide get a taller plate to make room for it, and those under 200 hide the plate.
Element NamePlate(float width, Ref<UILocLabelBase>& label) {
    const Element name = Caption(LocIDs::None).Font(std::max(34.0f, width * 0.1f)).Wrap().Inset({8.0f, 2.0f});
    return Box({name})
        .Named("Name")
        .On(Shape("rounded"), ink.WithAlpha(0.6f))
        .Span({0.06f, 0.05f}, {0.94f, width < 400.0f ? 0.26f : 0.19f})
        .Do([width](Node& node) { node.SetActive(width >= smallestNamedCard); })
        .Bind(label);
}

// The component is added first, since the elements bind to its fields. A width of exactly 400
// still takes the 256 pixel portrait.
void BuildCard(Node& node, float width, CardDetail detail) {
    auto& card = node.Add<UI_AnimalTileCollection>();
    card.portraitPixels = width > 400.0f ? 512 : 256;
    Lay(node, {Stretched({}).Bind(card.background), Portrait().Bind(card.iconActive), NamePlate(width, card.nameText)});

    if (detail == CardDetail::Rank) {
        // The negative top lifts the stars over the card's upper edge: at a width of 300 they
        // start 39 above it.
        RankStars(width * 0.19f).Height(width * 0.3f).Top(-width * 0.13f).Bind(card.stars).Build(node);
    } else if (detail == CardDetail::AmountOwned) {
        Badge("0", navy).Top(12.0f).Right(12.0f).Bind(card.amount).Build(node);
    }

    // The locked face has a portrait and a name plate of its own, bound to separate fields, and is
    // built last and hidden. Showing its container is enough to lock the card.
    Box({
            Stretched({}).Grey().Tint(slate).Bind(card.lockedBackground),
            Portrait().Tint(Color::Hex(0x000000, 0.62f)).Bind(card.iconLocked),
            NamePlate(width, card.nameLocked),
            Icon("lock", width * 0.28f).Top(width * 0.05f).Right(width * 0.04f),
        })
        .Named("Locked")
        .Hidden()
        .Bind(card.lockedContainer)
        .Build(node);
}

Element CardBack(float width) {
    return Box({Stretched(IconSprite("card_background_normal")).Named("BackArt"), Glow(width),
                Icon("swords", width * 0.62f)})
        .Named("Back");
}

}  // namespace

Element UnitCard(float width, CardDetail detail) {
    return Box().Named("Card").Size(width, width * tallness).Do([=](Node& node) { BuildCard(node, width, detail); });
}

Element PrizeCard(float width) {
    const Element shine = Box({Sunburst(width * 2.9f), Glow(width * 2.4f), Burst(width * 1.3f)}).Named("Shine");
    const Element front = Box({UnitCard(width), Twinkles(), Tag(LocIDs::None, navy).Bottom(-44.0f)}).Named("Front");
    // The back comes before the front within Flip, and the shine stays outside it, so turning Flip
    // leaves the rays where they are.
    return Box({shine, Box({CardBack(width), front}).Named("Flip").With<Watched>()})
        .Named("Prize")
        .Size(width, width * tallness)
        .Do([](Node& node) {
            // These lookups go by node name and need the children built already. Renaming Shine,
            // Sunburst, Glow or Tag means changing the paths here too.
            auto& card = *node.FindBelow<UI_AnimalTileCollection>();
            card.rarityText = node.FindDescendant("Tag")->FindBelow<UILocLabelBase>();
            card.rarityLights = {node.FindChild("Shine/Sunburst")->Get<Image>(),
                                 node.FindChild("Shine/Glow")->Get<Image>()};
        });
}
