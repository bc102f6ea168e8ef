/*
 * Builds the battlefield set-up screen as a tree of elements and wires it to UI_BattlefieldSetUp.
 * Small functions each return one part, and BuildSetUpScreen creates the panel, sets its rules and
 * lays the parts out. Bind connects elements to the screen's own fields, through which the other
 * methods later change text, visibility and animation, while taps come back through lambdas that
 * capture the screen. The order of children matters, because later ones lie over earlier ones.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/setup/set_up_layouts.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/kit/kit.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

using namespace kit;

namespace {

// Shared by the side buttons, the box around the card buttons, the lucky bar and the buying
// lesson, so that they stay lined up when it changes.
constexpr Vec2 sideButtonSize{272.0f, 268.0f};
constexpr float fightHeight = 200.0f;

// The label is taken by reference so that Bind reaches the screen's own field. The 0 is only there
// until the screen writes a count.
Element ArmyCount(Color color, Ref<Label>& count) {
    return Row({Icon("helmet", 56), Text(0).Bind(count)})
        .Gap(8)
        .Pad({20, 4, 26, 12})
        .On(Shape("badge").Painted(color))
        .Size(190, 80);
}

// The boss pill is bound twice, once as the thing to show or hide and once as the animator of its
// title. Its name starts empty and is filled in through bossName.
Element LevelHeading(UI_BattlefieldSetUp& screen) {
    const Element armies =
        Row({ArmyCount(sky, screen.playerCount), Text(LocIDs::VS), ArmyCount(red, screen.enemyCount)});
    const Element boss = Pill({Icon("boss", 72), Text(LocIDs::None).Tint(sunlight).Bind(screen.bossName)});
    return Column({
                      Ribbon(LocIDs::None, orange).Size(640, 148).Bind(screen.levelText),
                      Element(armies).Named("Armies").Gap(16).Bind(screen.unitsUI),
                      Element(boss)
                          .Named("Boss")
                          .Animate("animations/ui/boss_title.anim")
                          .Bind(screen.bossUI)
                          .Bind(screen.bossTitleAnimator),
                  })
        .Gap(-4)
        .Inset({margin, 0})
        .Top(currencyBarHeight - 6)
        .Enters(Entry::FromTop);
}

// The two square buttons on either side of Fight.
Element SideButton(std::string name, Color color, std::string_view icon, Words title, Element foot, Action action) {
    // The parts are fitted to a height of 268. The caption runs from 112 to 160 and the foot, 68
    // high and 38 from the bottom, from 162 to 230, so a taller caption would run into the foot.
    const Element look = Box({
        Glow(230).Nudge(0, 60).Alpha(0.5f),
        Icon(icon, 138).Top(-22),
        Caption(std::move(title)).Font(38).Inset({18, 0}).Height(48).Top(112),
        foot.Height(68).Inset({24, 0}).Bottom(38),
    });
    return Tappable(std::move(name), Element(look).On(Shape("button").Painted(color)), std::move(action))
        .Size(sideButtonSize.x, sideButtonSize.y);
}

Element Trough(Elements row) { return Row(std::move(row)).Gap(6).Pad({12, 0}).On(Shape("pill"), ink.WithAlpha(0.55f)); }

// The counter here is the one UpdateBarracksCount writes while the stable is closed. The merging
// lesson switches this button on through barracksButton.
Element StableButton(UI_BattlefieldSetUp& screen) {
    return SideButton("Stable", sky, "stable", LocIDs::Stable, Trough({Text().Font(40).Bind(screen.barracksCountMain)}),
                      [&screen] { screen.ShowHideBarracks(); })
        .Add({Badge().Animate(pulse).Bind(screen.barracksNotifier)})
        .Bind(screen.barracksButton);
}

// Recruit and the lucky boost share a box the size of one button and have no offsets, so they
// occupy the same place. The recruit button has two bindings, buyCardButton and cardButton; the
// buying lesson switches it on through the second.
Element CardButtons(UI_BattlefieldSetUp& screen) {
    return Box({
                   SideButton("Buy", green, "card", LocIDs::SetUp_Recruit,
                              Trough({Icon("coin", 56), Text().Font(46).Bind(screen.cardButtonCost)}),
                              [&screen] { screen.GetAnimalCard(); })
                       .Animate("animations/ui/inactive.anim")
                       .Bind(screen.buyCardButton)
                       .Add({Badge().Animate(pulse).Bind(screen.cardNotifier)})
                       .Bind(screen.cardButton),
                   SideButton("LuckyBoost", violet, "clover", LocIDs::LuckyFind_Name, Trough({Caption(LocIDs::Open)}),
                              [] { PanelManager::EnablePanel(PanelID::LuckyBoost); })
                       .Animate(pulse)
                       .Add({Twinkles(gold)})
                       .Bind(screen.luckyBoostButton),
               })
        .Size(sideButtonSize.x, sideButtonSize.y);
}

// The bar starts 34 in from the left, close to the middle of the 76 wide clover, which comes later
// in the list and so covers the bar's end.
Element LuckyProgress(UI_BattlefieldSetUp& screen) {
    return Box({
                   Bar(violet, {Caption(LocIDs::LuckyFind_Percentile).Bind(screen.progressText)})
                       .Height(54)
                       .Inset({34, 0, 0, 0})
                       .Bind(screen.progressSlider),
                   Icon("clover", 76).Left(),
               })
        .Size(sideButtonSize.x, 76)
        .Bind(screen.progressSliderRootObject);
}

Element FightButton(UI_BattlefieldSetUp& screen) {
    return ButtonWith("Fight", {Title(LocIDs::Fight).Font(84)}, gold, [&screen] { screen.StartBattle(); })
        .Size(416, fightHeight);
}

Element PointingHand() { return Stack({Icon("hand", 170).Turn(180)}).Size(170).Animate(bob); }

// Sits at margin + 170, so the hint's lower edge overlaps the top 30 of the Fight button. It has
// to follow fightHeight.
Element FirstBattleHint(UI_BattlefieldSetUp& screen) {
    return Column({Paper({Body(LocIDs::FTUE_FirstFight)}).Width(860).Animate(appear), PointingHand()})
        .Gap(8)
        .Bottom(margin + fightHeight - 30)
        .Bind(screen.ftueHand);
}

Element BuyingLesson(UI_BattlefieldSetUp& screen) {
    // Repeats the size and margins that BottomBar gives the card buttons, which puts the sunburst
    // right behind them. Move one and the other must move too.
    const Element overButton =
        Box({Sunburst(620)}).Size(sideButtonSize.x, sideButtonSize.y).Right(margin).Bottom(margin);
    // Starts hidden until StartBuyingFTUE activates it. DismissFTUE only plays "Off"; the node is
    // switched off later, by the animation's "Hide" event, so an animation without that event
    // would leave the shade up. Do follows the Bind of ftueAnim because it uses that reference.
    return Box({
                   Shade(0.6f),
                   overButton,
                   Paper({Lead(LocIDs::SetUp_Recruit), Body(LocIDs::FTUE_BuyAnimals)})
                       .Named("Lesson")
                       .Width(820)
                       .Right(margin)
                       .Bottom(510),
                   PointingHand().Right(margin + 50).Bottom(margin + sideButtonSize.y + 20),
               })
        .Named("BuyingLesson")
        .Animate("animations/ui/buying_lesson.anim")
        .Bind(screen.ftue)
        .Bind(screen.ftueAnim)
        .Do([&screen](Node& node) { screen.ftueAnim->OnEvent("Hide", &node, [&node] { node.SetActive(false); }); })
        .Hidden();
}

// The lesson's shade lies over everything but the card button.
Element BottomBar(UI_BattlefieldSetUp& screen) {
    // The lesson must stay directly before the card buttons: any later and its shade would cover
    // them, any earlier and other controls would show above it. All of this is hidden together
    // through bottomPanel when the stable opens.
    return Box({
                   BottomShadow(420),
                   StableButton(screen).Left(margin).Bottom(margin).Enters(Entry::FromBottom),
                   FightButton(screen).Bottom(margin).Enters(Entry::FromBottom),
                   FirstBattleHint(screen),
                   LuckyProgress(screen).Right(margin).Bottom(margin + sideButtonSize.y + 26).Enters(Entry::FromRight),
                   BuyingLesson(screen),
                   CardButtons(screen).Right(margin).Bottom(margin).Enters(Entry::FromBottom),
               })
        .Named("BottomBar")
        .Bind(screen.bottomPanel);
}

}  // namespace

void BuildSetUpScreen(Node& panels) {
    auto& screen = AddPanel<UI_BattlefieldSetUp>(panels, PanelID::BattlefieldSetUp);
    Panel& panel = PanelOf(screen);
    panel.panelsToShow = {PanelID::Currency};
    panel.panelsNotToShow = {PanelID::Nav};
    panel.onAndroidBackButton.Subscribe(&screen, [&screen] { screen.AndroidBackButton(); });
    screen.baseTextColour = white;
    screen.notEnoughCoinsColour = Color::Hex(0xFF8A7A);

    // The stable sheet is a sibling of the bottom bar, not a child, because ShowHideBarracks hides
    // the one while it shows the other. As the last child it lies over the rest.
    Lay(screen, {
                    TopShadow(380),
                    LevelHeading(screen),
                    IconButton("Back", "back", red, [&screen] { screen.ReturnToMenu(); })
                        .Size(touchSize, touchSize + 8)
                        .Left(margin)
                        .Top(currencyBarHeight)
                        .Enters(Entry::FromLeft)
                        .Bind(screen.backButton),
                    BottomBar(screen),
                    StableSheet(screen),
                });
}
