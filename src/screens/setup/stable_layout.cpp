/*
 * Builds the stable's sheet, the looks of a unit in the player's hand, and the popups for selling
 * a unit and expanding the stable. BuildTile is the piece they share: the tile list, the cursor
 * and the sell popup all make their tiles with it. Each builder adds its component first and then
 * binds nodes into that component's or the screen's fields, so the layout only sets things up and
 * the components fill in names, counts and prices afterwards.
 */
#include "army/currency.h"
#include "engine/animation/animator.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/setup/animal_info_preview_on_screen.h"
#include "screens/setup/set_up_layouts.h"
#include "screens/setup/ui_animal_tile.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "screens/setup/ui_popup_expand_stable.h"
#include "screens/setup/ui_popup_sell_confirmation.h"
#include "screens/setup/ui_sell_button.h"
#include "ui/flyouts/flyouts_layout.h"
#include "ui/flyouts/stars_container.h"
#include "ui/input/input_manager.h"
#include "ui/kit/kit.h"
#include "ui/localisation/ui_loc_label_base.h"

using namespace kit;

namespace {

// Serves as both the size of a tile and the cell of the list's grid, so the two cannot drift
// apart.
constexpr Vec2 tileSize{180.0f, 228.0f};
constexpr float sheetHeight = 0.45f;  // Of the screen. The camera's top view, in battle.json, starts above it.
// The sell target's height is derived from this too, so that it goes on covering the row of
// buttons.
constexpr float actionsHeight = 148.0f;

// Handed around as a function and run once for every tile, so it may depend on nothing but the
// node it is given.
void BuildTile(Node& node) {
    auto& tile = node.Add<UI_AnimalTile>();
    // The negative distances push the badge 10 units out over the card's top right corner.
    const Element partner =
        Box({Icon("merge", 44).Nudge(0, 2)}).On(Shape("badge").Painted(green)).Size(64).Top(-10).Right(-10);
    // Measured from the bottom edge, the stars take 8 to 64 and the name 48 to 106, so the two
    // areas overlap by 16.
    const Element card =
        Card(AnimalRarity::Normal,
             {
                 Caption(LocIDs::None).Font(26).Wrap().Height(58).Inset({10, 0}).Bottom(48).Bind(tile.nameLabel),
                 RankStars(38).Height(56).Bottom(8).Bind(tile.stars),
                 Element(partner).Bind(tile.mergeNotifier),
             });
    // The glow is larger than the card, 340 against 180 by 228, and comes first, so it lies behind
    // the card and shows around its edges.
    Box({Glow(340, sunlight), Element(card).Size(tileSize.x, tileSize.y)})
        .Size(tileSize.x, tileSize.y)
        .Bind("Portrait", tile.portrait)
        .Bind("Background", tile.background)
        .Animate("animations/ui/stable_tile.anim")
        .Bind(tile.animator)
        .BuildOn(node);
}

// The tile in the hand is drawn right where the player points. If it took touches, it would keep
// them from whatever lies below, such as the sell target.
void LetTouchesThrough(Node& node) { node.Add<AlphaGroup>().takesTouches = false; }

void BuildCursorTile(Node& node) {
    Element("CursorTile", BuildTile).Float().At(0, 0).Scale(1.1f).Turn(-6).Do(LetTouchesThrough).BuildOn(node);
}

// AnimalInfoPreviewOnScreen::UpdateInfo uses the name and the stars without testing them, so both
// have to be bound here.
void BuildHeldUnitLabel(Node& node) {
    auto& info = node.Add<AnimalInfoPreviewOnScreen>();
    Column({Pill({Caption(LocIDs::None).Font(38).Bind(info.name)}), RankStars(54).Bind(info.stars)})
        .Gap(2)
        .At(0, 0)
        .BuildOn(node);
}

Element SheetHeading(UI_BattlefieldSetUp& screen) {
    return Row({
                   Icon("stable", 100),
                   Column({Heading(LocIDs::Stable).AlignLeft(), Caption(LocIDs::Stable_Hint).AlignLeft().Tint(cream)})
                       .Gap(-4)
                       .Grow(),
                   Pill({Text().Bind(screen.barracksCountInBarracks)}),
                   RoundButton("Expand", "plus", green, [&screen] { screen.ShowExpandStablePopup(); }),
               })
        .Gap(14)
        .Height(132);
}

// The scroll view is bound twice because the tile manager and the set-up screen each keep a
// reference to it. The hint for an empty stable shares the box with the list, and the manager
// holds it so that it can be shown or hidden.
Element CardList(UI_BattlefieldSetUp& screen, UI_AnimalTileManager& list) {
    return Box({
                   Text(LocIDs::Stable_Empty).Wrap().Inset({120, 24}).Alpha(0.75f).Bind(list.emptyHint),
                   Scroll(Grid(tileSize).Gap(14).Pad({12, 20}).Bind(list.tileParent))
                       .Bind(list.scrollRect)
                       .Bind(screen.barracksScrollRect),
               })
        .On(Shape("rounded"), ink.WithAlpha(0.45f))
        .Grow()
        .Bind(screen.animalsPanel);
}

// Merge All also hands its animator to the screen, which can then change the button's look without
// rebuilding it.
Element Actions(UI_BattlefieldSetUp& screen) {
    return Row({
                   IconButton("CloseStable", "back", red, [&screen] { screen.ShowHideBarracks(); }),
                   ButtonWith("Recall", {Icon("recall", 68), Text(LocIDs::Recall_Army)}, sky,
                              [&screen] { screen.ClearGrid(); })
                       .Grow(),
                   ButtonWith("MergeAll", {Icon("merge", 68), Text(LocIDs::Merge_All)}, green,
                              [&screen] { screen.MergeAllAnimals(); })
                       .Grow()
                       .Animate("animations/ui/inactive.anim")
                       .Bind(screen.mergeAllAnim),
               })
        .Height(actionsHeight);
}

// Covers the row of buttons for as long as a unit is carried.
void BuildSellTarget(Node& node) {
    // The gold plate lies between the red one and the words. Showing the highlight therefore
    // recolours the target and leaves its text readable.
    auto& target = node.Add<UI_SellButton>();
    Box({
            Stretched(Shape("plate").Painted(red)),
            Stretched(Shape("plate").Painted(gold)).Hidden().Bind(target.highlight),
            Row({Icon("sell", 96), Heading(LocIDs::Stable_DropToSell)}).Inset({margin, 0, margin, 14}),
        })
        .BuildOn(node);
}

}  // namespace

Element StableSheet(UI_BattlefieldSetUp& screen) {
    // The element keeps this function and runs it when its node is built, which can be after
    // StableSheet has returned. It therefore refers to the screen, which has to be alive then, and
    // to no local variable.
    const auto build = [&screen](Node& node) {
        auto& list = node.Add<UI_AnimalTileManager>();
        // The manager gets the function and not a finished tile, so that it can build as many as
        // the stable holds.
        list.tilePrefab = BuildTile;
        // The plate reaches 12 units past both sides and 120 below, which keeps those edges out of
        // sight. The sell target is 148 + 16 = 164 high and starts 16 above the bottom, so it
        // spans 16 to 180. The buttons span 24 to 172 because of the column's padding, which
        // leaves 8 units of cover above and below them. Change these numbers together.
        Lay(node,
            {
                Stretched(Shape("plate").Painted(navy)).Inset({-12, 0, -12, -120}),
                Column({SheetHeading(screen), CardList(screen, list), Actions(screen)}).Gap(14).Pad({24, 20, 24, 24}),
                Element("Sell", BuildSellTarget)
                    .Height(actionsHeight + 16)
                    .Inset({18, 0})
                    .Bottom(16)
                    .Hidden()
                    .Bind(screen.sellButton),
            });
    };
    // Spans the full width and the lowest 0.45 of the height, so 900 units of a screen 2000 high.
    // It blocks touches from reaching what lies beneath, and starts hidden until the screen shows
    // it through the barracks field.
    return Element("StableSheet", build)
        .Span({0, 0}, {1, sheetHeight})
        .Blocks()
        .Animate("animations/ui/sheet.anim")
        .Hidden()
        .Bind(screen.barracks);
}

// Only stores the builders and the offset. Nothing is built here, so call it before the input
// manager first needs a cursor tile or a label.
void DressHand(InputManager& input) {
    input.cursorTilePrefab = BuildCursorTile;
    input.infoPrefab = BuildHeldUnitLabel;
    input.infoHeightOffset = 230.0f;
}

namespace {

void BuildSellPopup(Node& popups) {
    auto& screen = AddPopup<UI_PopupSellConfirmation>(popups, PopupIDs::SellConfirmation);
    // The same popup serves every sale, so its tile and price have to be filled in anew each time
    // it opens.
    PopupOf(screen).onPopupEnabledCallback.Subscribe(&screen, [&screen] { screen.WhenEnabled(); });
    // Enlarged by 1.35, the tile measures 243 by about 308, which just fits the box of 250 by 330
    // around it.
    Lay(screen, {PopupDialog(
                    {
                        Row({
                                Box({Element("Unit", BuildTile).Scale(1.35f).Bind(screen.animalTile)}).Size(250, 330),
                                Icon("arrow_right", 110),
                                Column({PopupImage(160), Title(LocIDs::Generic_Replacement).Bind(screen.costText)})
                                    .Gap(0)
                                    .Width(250),
                            })
                            .Gap(40),
                        Body(LocIDs::Popup_SellAnimal_Confirmation),
                        Row({PopupButton("Yes", LocIDs::Confirm_Yes, green).Grow(),
                             PopupButton("No", LocIDs::Confirm_No, red).Grow()})
                            .Part("Yes", [](Node& yes) { yes.MoveToFront(); }),
                    },
                    orange)});
}

void BuildExpansionPopup(Node& popups) {
    auto& screen = AddPopup<UI_PopupExpandStable>(popups, PopupIDs::StableExpansion);
    PopupOf(screen).onPopupEnabledCallback.Subscribe(&screen, [&screen] { screen.WhenEnabled(); });
    // The button's face has two parts, a heading and a price in gems. The price label is bound so
    // that the component can write the current cost into it.
    const Elements offer{Heading(LocIDs::Popup_Stable_Upgrade),
                         Price(Currency::Gems).Bind(screen.stableExpandCostText)};
    // AsPopupButton lets this custom button take its place beside the ordinary Decline button.
    Lay(screen, {PopupDialog({
                    Box({Sunburst(460, gold), Icon("stable_expansion", 260)}).Height(270),
                    PopupBody(),
                    Well({Lead(LocIDs::Popup_Stable_Increase).Bind(screen.stableExpandSlotsGivenText)}),
                    AsPopupButton(ButtonWith("Upgrade", offer, violet)),
                    PopupButton("Decline", LocIDs::LuckyFind_Later, sky),
                })});
}

}  // namespace

// The two builders above are visible only within this file, so another stable popup would have to
// be added here to be built at all.
void BuildStablePopups(Node& popups) {
    BuildSellPopup(popups);
    BuildExpansionPopup(popups);
}
