/*
 * Builds the stage select screen: a backdrop, a carousel of stage tiles and a back button.
 * BuildStageSelect hands BuildTile to the screen as its prefab, and the screen runs it for each
 * stage. A tile holds three faces, for a won, a current and a locked stage, each with its own
 * state component, and the current face holds the progress strip, which makes its nodes with
 * BuildProgressNode. Bind is what ties the elements to the component fields that the screen's code
 * later reads and changes.
 */
#include "screens/menu/ui_stage_select_layout.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "screens/menu/stage_select_tile.h"
#include "screens/menu/ui_progress_container.h"
#include "screens/menu/ui_progress_node.h"
#include "screens/menu/ui_stage_select.h"
#include "ui/kit/kit.h"
#include "ui/widgets/scroll_snap.h"

using namespace kit;

namespace {

// Backgrounds and the carousel are as large as the largest screen, and hang over the edges of the others.
constexpr Vec2 largestScreen{1440, 2520};
// The inner width of a face is 820 less 34 on both sides, 752. The strip's rows and the loot have
// to fit in that.
constexpr Vec2 tileSize{820, 1160};
constexpr Vec2 nodeSize{116, 124};
// Five nodes of 116 with four gaps of 20 take 660 of the 752; a sixth would need 796.
constexpr int nodesPerRow = 5;

// Lays the five looks of a node on top of one another, with the number and emblem listed after
// them. UI_ProgressNode::Initialise then leaves one look showing, so a look that isn't bound here
// can't be switched.
void BuildProgressNode(Node& node) {
    auto& level = node.Add<UI_ProgressNode>();
    Widget::Of(node).SetSize(nodeSize);
    level.normalTextColour = white;
    level.lockedTextColour = cream;
    const auto disc = [](Color color) { return Stretched(Shape("disc").Painted(color)); };
    Lay(node, {
                  disc(green).Add({Icon("tick", 52).Top(-8).Right(-12)}).Bind(level.completeContainer),
                  Box({Glow(230, gold), disc(gold)}).Animate(pulse).Bind(level.currentContainer),
                  disc(slate).Bind(level.lockedContainer),
                  disc(red).Bind(level.bossContainer),
                  disc(sky).Bind(level.rewardContainer),
                  Text().Inset({12, 0, 12, 12}).Bind(level.text),
                  Icon("", 72).Top(-26).Right(-24).Bind(level.notifierIcon),
              });
}

// Has fixed words, for loot that isn't counted.
Element Loot(std::string_view icon, Words words) {
    return Column({Icon(icon, 96), Text(std::move(words)).Font(38)}).Gap(0).Width(124);
}

// For counted loot: the words start blank, and the same element is bound both as the group and as
// the count.
Element Loot(std::string_view icon, StageSelectTileState::Reward& reward) {
    return Loot(icon, Words()).Bind(reward.group).Bind(reward.count);
}

Element Rewards(StageSelectTileState& face) {
    // The order is normal, epic, legendary; keep it in step with the code that picks from the
    // list.
    face.animalRaritySprites = {IconSprite("card_normal"), IconSprite("card_epic"), IconSprite("card_legendary")};
    return Well({
                    Note(LocIDs::Rewards),
                    Row({Loot("coin", face.coins), Loot("gem", face.gems), Loot("chest_basic", face.basicChests),
                         Loot("chest_epic", face.epicChests),
                         Loot("", LocIDs::New).Bind(face.animalGO).Bind(face.animalUnlockImage)})
                        .Gap(6),
                })
        .Gap(4)
        .Pad({12, 20})
        .Bind(face.rewardsBase);
}

// A tinted banner for a special battle, with a pulsing icon beside its heading.
Element Notice(std::string_view icon, LocIDs words, Color color) {
    return Row({Icon(icon, 140).Animate(pulse), Heading(words).Font(62)})
        .Pad(gap)
        .On(Shape("rounded"), color.WithAlpha(0.3f))
        .Height(226);
}

Element LevelName(StageSelectTileState& face) { return Lead(LocIDs::Level_And_Number).Bind(face.currentLevelText); }

Elements WonFace(StageSelectTileState& face) {
    return {LevelName(face), Box({Sunburst(420, gold), Icon("trophy", 250)}).Grow(), Rewards(face),
            Box({Tag(LocIDs::StageSelect_RewardsClaimed, green).Font(52)}).Height(130)};
}

// Holds both notices and both play buttons at once, each bound to a field of its own, so that the
// tile's state can tell them apart. The two buttons differ in words and colour but call the same
// GoToBattleground.
Elements CurrentFace(StageSelectTileState& face) {
    const auto play = [](LocIDs words, Color color) {
        return kit::Button("Play", words, color, StageSelectTileState::GoToBattleground).Font(72).Height(164);
    };
    return {
        LevelName(face),
        Spacer(),
        Grid(nodeSize, nodesPerRow)
            .Gap(20)
            .With<UI_ProgressContainer>([](UI_ProgressContainer& strip) { strip.nodePrefab = BuildProgressNode; })
            .Bind(face.progressContainer),
        Spacer(),
        Rewards(face),
        Notice("boss", LocIDs::Banner_BossBattle, red).Bind(face.bossBattleText),
        Notice("portal", LocIDs::Banner_TimeWarp, violet).Bind(face.warpBattleText),
        play(LocIDs::Play, gold).Bind(face.attackBattleButton),
        play(LocIDs::Fight, red).Bind(face.bossBattleButton),
    };
}

Elements FaceAhead(StageSelectTileState& face) {
    return {LevelName(face), Box({Icon("lock", 240)}).Grow(), Rewards(face),
            Box({Tag(LocIDs::Unlocks_In_Replace, slate).Font(46).Bind(face.unlocksInLevel)}).Height(130)};
}

// Takes the contents as a plain function, because they need a state component that doesn't exist
// until the face's node is made. Each face adds its own state, so the reward fields of one face
// don't overwrite those of another.
Element Face(StageSelectTile& tile, Elements (*content)(StageSelectTileState&)) {
    return Paper()
        .Gap(12)
        .Inset({34, 236, 34, 52})
        .Do([content](Node& node) { Lay(node, content(node.Add<StageSelectTileState>())); })
        .Bind(tile.faces);
}

// Builds onto the node it is given, since the caller instantiates that node and then asks it for
// its StageSelectTile. The three faces bind to the same field in the order won, current, ahead, so
// moving these lines changes the order in which they are bound.
void BuildTile(Node& node) {
    auto& tile = node.Add<StageSelectTile>();
    Box({
            Stretched(Shape("plate").Painted(green)).Bind(tile.background),
            Icon("", 210).Top(-120).Bind(tile.levelIcon),
            Text(LocIDs::StageAndNumber).Tint(cream).Inset({margin, 0}).Top(86).Bind(tile.stageNumber),
            Title(LocIDs::None).Inset({margin, 0}).Top(132).Bind(tile.levelName),
            Face(tile, WonFace),
            Face(tile, CurrentFace),
            Face(tile, FaceAhead),
        })
        .Size(tileSize.x, tileSize.y)
        .BuildOn(node);
}

// A row of tiles that scrolls sideways and snaps to one at a time. The padding is (1440 - 820) / 2
// = 310 on both sides, which lets the first and the last tile reach the middle. With a gap of -30,
// neighbouring tiles lie 790 apart.
Element Carousel(UI_StageSelect& screen) {
    const Element strip = Row().Gap(-30).Pad({(largestScreen.x - tileSize.x) / 2, 0}).Bind(screen.tileParent);
    return ScrollAcross(strip)
        .Size(largestScreen.x, tileSize.y + 300)
        .At(0, -170)
        .With<ScrollSnap>([&screen](ScrollSnap& snap) {
            snap.buttonScroll = snap.GetNode().Get<ScrollView>();
            // Reads the field that the strip's Bind fills, so the strip has to be bound by the
            // time this runs.
            snap.buttonHolder = Widget::Of(*screen.tileParent);
            snap.horizontalLayout = screen.tileParent->Get<Layout>();
            snap.snapTime = 0.3f;
            snap.unfocusedElementMinScale = 0.82f;
        })
        .Bind(screen.scrollController);
}

}  // namespace

void BuildStageSelect(Node& panels) {
    auto& screen = AddPanel<UI_StageSelect>(panels, PanelID::StageSelect);
    PanelOf(screen).panelsToShow = {PanelID::Currency};
    PanelOf(screen).panelsNotToShow = {PanelID::Nav};
    // The device's back button and the one on the screen share a handler, which does nothing once
    // the panel is closed.
    PanelOf(screen).onAndroidBackButton.Subscribe(UI_StageSelect::ReturnToMenu);
    // Must be set before the screen builds its first tiles, as it instantiates them from this.
    screen.tilePrefab = BuildTile;
    Lay(screen, {
                    Solid(white)
                        .Size(largestScreen.x, largestScreen.y)
                        .Blocks()
                        .Do([](Node& node) { node.Get<Image>()->opaque = true; })
                        .Bind(screen.backgroundImage),
                    Carousel(screen).Enters(Entry::FromBottom),
                    BackButton(UI_StageSelect::ReturnToMenu).Enters(Entry::FromLeft),
                });
}
