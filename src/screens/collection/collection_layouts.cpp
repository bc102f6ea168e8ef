/*
 * Builds the collection album and the three panels about a single unit: its details, the preview
 * after a tier up and the announcement of a new unit. Each builder adds the panel's component
 * first, then makes what the layout reads from it, such as a stage with its texture, and then lays
 * out elements bound to the component's fields. Lists such as the backings, the era grids and the
 * strip's cards are bound in layout order, so that order sets their indexes. The animation scripts
 * find their targets by the names given to elements here.
 */
#include "screens/collection/collection_layouts.h"

#include "army/catalogue/animal_rarity.h"
#include "engine/render/texture.h"
#include "screens/collection/turntable.h"
#include "screens/collection/ui_animal_info_panel.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/collection/ui_collection_screen.h"
#include "screens/collection/ui_new_animal_unlock.h"
#include "screens/collection/ui_toy_preview.h"
#include "screens/collection/unit_card_layout.h"
#include "screens/collection/unit_preview.h"
#include "ui/flyouts/flyouts_layout.h"
#include "ui/flyouts/stars_container.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Serves both the card and the grid cell that holds it, so the two stay the same width.
constexpr float albumCardWidth = 234.0f;

// Beside the interface, and at a distance from the battlefield and from the previews that are lent out.
Node& AddStage(const Node& panels, std::string name, float x) {
    Node& stage = panels.Parent()->AddChild(std::move(name));
    // Each stage needs a place of its own: the details stage stands at -110 and the toy stage at
    // -130, which leaves 20 between them.
    stage.SetLocalPosition(Axis::right * x);
    return stage;
}

Element RarityBackings(std::vector<Ref<Node>>& backings) {
    // The list takes the backings in this order, sky, violet, orange, so moving one changes the
    // colour that an index stands for. The first is the one visible at the start.
    return Box({Backdrop(sky), Backdrop(violet).Hidden(), Backdrop(orange).Hidden()}).Blocks().BindChildren(backings);
}

void BuildAlbumCard(Node& node) {
    // The tile component is looked up when the card is tapped, not when it is built. The node is
    // captured by reference, so it has to live as long as the card.
    Tappable("Card", UnitCard(albumCardWidth, CardDetail::AmountOwned), [&node] {
        node.FindBelow<UI_AnimalTileCollection>()->OpenDetails();
    }).BuildOn(node);
}

Element Stat(std::string_view icon, LocIDs name, Ref<Label>& value) {
    const Element texts =
        Column({Note(name).AlignLeft().Wrap(false), Lead().Font(48.0f).AlignLeft().Wrap(false).Bind(value)});
    return Row({Icon(icon, 84.0f), Element(texts).Gap(0.0f).Grow()}).Gap(16.0f).Width(440.0f);
}

// The caption is a text with a number in it. The caller binds both the button and its label, so
// that the screen can write the rank and switch the button.
Element RankButton(std::string name, Action action) {
    return kit::Button(std::move(name), LocIDs::Level_And_Number_Short, green, std::move(action))
        .Font(48.0f)
        .Size(240.0f, 132.0f);
}

Element PerkWell(UI_AnimalInfoPanel& screen) {
    // The icon, the lock and the stars share one box and overlap, each bound on its own, so the
    // screen can show a perk with or without its lock and stars.
    const Element emblem = Box({
        Icon("", 128.0f).Top().Bind(screen.perkIcon),
        Icon("lock", 68.0f).Top(-8.0f).Right(4.0f).Bind(screen.perkLockIcon),
        RankStars(40.0f).Height(60.0f).Bottom(-6.0f).Bind(screen.unlockAtStars),
    });
    return Well({Row({
                    Element(emblem).Size(176.0f, 170.0f),
                    Column({
                               Lead(LocIDs::None).Font(46.0f).AlignLeft().Bind(screen.perkName),
                               Note(LocIDs::None).AlignLeft().Bind(screen.perkDescription),
                           })
                        .Gap(4.0f)
                        .Grow(),
                })})
        .Pad({20.0f, 24.0f, 28.0f, 18.0f});
}

// Figure and Flash are the names that Showcase gives its elements, so renaming them there would
// leave this clip without targets. The trigger is accepted from any state, and the end of the clip
// leads back to Idle.
constexpr std::string_view bounce = R"(
    clip Bounce 0.7
      Figure.scale 0:0.3 .55:1~back
      Flash.show 0:0 .1:1~step
    state Idle
    state Bounce
    any -> Bounce on Bounce
    Bounce -> Idle end)";

// The strip slides along by one card, and the new kind's pops up in the middle.
constexpr std::string_view timeline = R"(
    clip Play 1.3
      Figure.scale 0:0 .1:0 .45:1~back
      Strip.x 0:200 .3:200 .65:0
      New.scale 0:.8 .6:.8 .75:1.3~out 1:1~back
      Flash.show 0:0 .15:1~step
      event .1 PlayNewCardSound
    state Idle
    state Play
    any -> Play on Play
    Play -> Idle end)";

// Both animation scripts work on this group: they scale Figure, which is the picture passed in,
// and switch on Flash, the burst over it.
Element Showcase(Element picture) {
    return Box({Sunburst(1500.0f, white.WithAlpha(0.55f)), Glow(1000.0f, white.WithAlpha(0.7f)),
                picture.Named("Figure"), Twinkles(), Box({Burst(620.0f)}).Named("Flash")})
        .Grow();
}

Element UnlockStrip(UI_NewAnimalUnlock& screen) {
    Elements slots;
    for (int place = -2; place <= 2; ++place) {
        // The places from -2 to 2 land at -404, -214, 0, 214 and 404. The extra 24 makes room for
        // the wider middle card: between it and a neighbour there are 214 - 98 - 80 = 36 units,
        // where 190 alone would leave 12. The outer cards are 190 - 160 = 30 apart.
        const auto x = static_cast<float>(place * 190 + Clamp(place, -1, 1) * 24);
        Element card = UnitCard(place == 0 ? 196.0f : 160.0f, CardDetail::None).At(x, 0.0f);
        // The result of the chain is not kept, as these calls change card itself. The timeline
        // finds the middle card by the name New.
        if (place == 0) card.Named("New").Add({Tag(LocIDs::New).Top(-30.0f)});
        // Each card goes into both lists, so the same index means the same card in either: place +
        // 2, which puts the new unit's card at 2.
        slots.push_back(card.Bind(screen.unitTiles).Bind(screen.unitContent));
    }
    // The timeline moves Strip from x 200 to 0. The pill is its sibling and not its child, so it
    // stays still while the cards slide over it.
    return Box({Stretched(Shape("pill")).Tint(ink.WithAlpha(0.35f)).Height(24.0f), Box(slots).Named("Strip")})
        .Height(280.0f);
}

}  // namespace

void BuildCollectionScreen(Node& panels) {
    auto& screen = AddPanel<UI_CollectionScreen>(panels, PanelID::Collection);
    // No cards are made here. The screen gets the function that builds one, and the grids below
    // start empty.
    screen.animalTilePrefab = BuildAlbumCard;

    Elements eras;
    // The order sets the index of each grid in areaContainers, from 0 for the Stone Age to 5 for
    // the Space Age. A change here must agree with the code that picks a grid by index.
    for (const LocIDs age : {LocIDs::Age_Stone, LocIDs::Age_Iron, LocIDs::Age_Medieval, LocIDs::Age_Industrial,
                             LocIDs::Age_Modern, LocIDs::Age_Space}) {
        eras.push_back(Section(age));
        // Just the grid is bound, not the heading before it, so the list has one entry for each
        // age. The cells are 234 by 312, a ratio of 3 to 4.
        eras.push_back(Grid({albumCardWidth, albumCardWidth * 4.0f / 3.0f}).Gap(20.0f).Bind(screen.areaContainers));
    }
    Lay(screen,
        {
            Backdrop(navy),
            Column({
                       Ribbon(LocIDs::Collection_Title, violet).Width(720.0f).Enters(Entry::FromTop),
                       Pill({Icon("tab_collection", 64.0f), Text().Bind(screen.animalsAmount)}).Nudge(0.0f, 16.0f),
                       Scroll(Column(eras).Gap(12.0f).Pad({margin, 0.0f, margin, 2.0f * margin}))
                           .Bind(screen.animalsScrollRect),
                   })
                .Gap(0.0f)
                .Inset({0.0f, currencyBarHeight + 8.0f, 0.0f, navBarHeight}),
        });
}

void BuildUnitDetails(Node& panels) {
    auto& screen = AddPanel<UI_AnimalInfoPanel>(panels, PanelID::CollectionDetails);
    // The overlay and the visible back button share this action, so leaving either way runs
    // ReturnToCollection.
    const Action back = [&screen] { screen.ReturnToCollection(); };
    MakeOverlay(screen, back);
    // The turntable has to exist before Lay, because the layout asks it for the texture that it
    // shows as Figure.
    screen.turntable = Turntable::Create(AddStage(panels, "DetailsStage", -110.0f), 1.0f, 1.0f);

    Lay(screen, {
                    RarityBackings(screen.rarityBacking),
                    Column({
                               Ribbon(LocIDs::None, navy).Width(860.0f).Bind(screen.name).Enters(Entry::FromTop),
                               Box({
                                       Sunburst(1300.0f, white.WithAlpha(0.5f)),
                                       Glow(900.0f, white.WithAlpha(0.6f)),
                                       Art(screen.turntable->Texture()).Named("Figure"),
                                       Box({Art().Bind(screen.background), Icon("swords", 90.0f)})
                                           .Size(126.0f, 168.0f)
                                           .Top()
                                           .Left(44.0f)
                                           .Turn(6.0f)
                                           .Add({Tag(LocIDs::None, navy).Bottom(-34.0f).Bind(screen.rarityText)}),
                                   })
                                   .Grow()
                                   .Enters(Entry::Pop),
                               Box({
                                       RankButton("LowerRank", [&screen] { screen.ChangeRank(-1); })
                                           .Left()
                                           .Bind(screen.levelLeftButton)
                                           .Bind(screen.levelLeftText),
                                       RankStars(84.0f).Bind(screen.rankStars),
                                       RankButton("HigherRank", [&screen] { screen.ChangeRank(1); })
                                           .Right()
                                           .Bind(screen.levelRightButton)
                                           .Bind(screen.levelRightText),
                                   })
                                   .Height(132.0f),
                               Paper({
                                         Body(LocIDs::None).Font(38.0f).Bind(screen.description),
                                         Rule(),
                                         Row({Stat("heart", LocIDs::Health, screen.health),
                                              Stat("attack", LocIDs::Attack, screen.attack)}),
                                         Row({Stat("attack_speed", LocIDs::Attack_Speed, screen.attackSpeed),
                                              Stat("speed", LocIDs::Stat_Movement, screen.moveSpeed)}),
                                         PerkWell(screen),
                                     })
                                   .Enters(Entry::FromBottom),
                               Box({Pill({Icon("pack_basic", 72.0f),
                                          Caption(LocIDs::Get_In_Replace).Font(40.0f).Bind(screen.getInText)})})
                                   .Height(148.0f),
                           })
                        .Gap(16.0f)
                        .Inset(margin),
                    BackButton(back),
                });
}

void BuildToyPreview(Node& panels) {
    auto& screen = AddPanel<UI_ToyPreview>(panels, PanelID::ToyPreview);
    // The overlay and the Continue button share this action, so both close the preview through
    // BackButton.
    const Action back = [&screen] { screen.BackButton(); };
    MakeOverlay(screen, back);
    screen.preview = AddStage(panels, "ToyStage", -130.0f).Add<UnitPreview>();
    // The order matters: the preview is added to its stage, initialised, and then asked for its
    // texture in the layout below.
    screen.preview->Initialise();

    // The bounce script is attached to the showcase alone, since both of its targets are inside
    // it. The arrows are added to the same group but have other names, so the script leaves them
    // as they are.
    Lay(screen,
        {
            RarityBackings(screen.rarityBacking),
            Column({
                       Space(260.0f),
                       Showcase(Art(screen.preview->Texture()))
                           .Animate(bounce)
                           .Bind(screen.unitAnimator)
                           .Add({
                               IconButton("Left", "back", navy, [&screen] { screen.LeftArrow(); })
                                   .Left()
                                   .Bind(screen.leftArrowButton),
                               IconButton("Right", "arrow_right", navy, [&screen] { screen.RightArrow(); })
                                   .Right()
                                   .Bind(screen.rightArrowButton),
                           }),
                       RankStars(140.0f).Height(200.0f).Bind(screen.stars).Enters(Entry::Pop, 0.4f),
                       Title(LocIDs::None).Font(88.0f).Bind(screen.nameText),
                       Tag(LocIDs::None, navy).Bind(screen.rarityText),
                       Space(60.0f),
                       kit::Button("Continue", LocIDs::Awesome, green, back).Width(620.0f).Enters(Entry::FromBottom),
                   })
                .Gap(16.0f)
                .Inset({margin, margin, margin, 110.0f}),
            Ribbon(LocIDs::Preview_TierUp, gold).Width(820.0f).Top(120.0f).Enters(Entry::FromTop),
            Confetti(),
        });
}

void BuildNewUnitPanel(Node& panels) {
    auto& screen = AddPanel<UI_NewAnimalUnlock>(panels, PanelID::NewAnimalUnlock);
    // The overlay gets no action of its own here, unlike those of the two panels above; the
    // Continue button closes this one through ClosePanel.
    MakeOverlay(screen, nullptr);

    // The timeline sits on the whole column, because its targets are in two branches: Figure and
    // Flash in the showcase, Strip and New in the unlock strip. On either branch alone it would
    // miss the other's.
    Lay(screen,
        {
            RarityBackings(screen.rarityBacking),
            Column({
                       Space(190.0f),
                       Showcase(Art().Bind(screen.previewImage)),
                       Paper({Row({
                                 Box({Art().Inset(12.0f).Bind(screen.animalPortrait)}).On(Shape("well")).Size(190.0f),
                                 Column({
                                            Lead(LocIDs::None).Font(60.0f).AlignLeft().Bind(screen.animalName),
                                            Body(LocIDs::None).Font(38.0f).AlignLeft().Bind(screen.animalDescription),
                                        })
                                     .Gap(6.0f)
                                     .Grow(),
                             })})
                           .Add({Tag(LocIDs::None, navy).Top(-36.0f).Right(margin).Bind(screen.rarityText)})
                           .Enters(Entry::Pop),
                       Pill({Icon("", 76.0f).Bind(screen.ageIcon), Text(LocIDs::None).Bind(screen.ageText),
                             Text().Tint(sunlight).Bind(screen.yearText)})
                           .Gap(20.0f),
                       Space(4.0f),
                       UnlockStrip(screen),
                       kit::Button("Continue", LocIDs::Awesome, green, [&screen] { screen.ClosePanel(); })
                           .Width(620.0f)
                           .Enters(Entry::FromBottom),
                   })
                .Gap(22.0f)
                .Inset({margin, margin, margin, 70.0f})
                .Animate(timeline)
                .Bind(screen.timelineAnimator),
            Ribbon(LocIDs::New_Animal, gold).Width(820.0f).Top(80.0f).Enters(Entry::FromTop),
            Confetti(),
        });
    // This has to follow Lay, which binds timelineAnimator. The name must match the event in the
    // timeline script, which fires at .1, just as Figure begins to grow.
    screen.timelineAnimator->OnEvent("PlayNewCardSound", &screen, [&screen] { screen.PlayNewCardSound(); });
}
