/*
 * Builds the three panels of a battle: the HUD, the pause screen and the year counter. Each
 * builder adds a panel with its component first, then sets the panel's flags, then lays out a tree
 * of elements. The Bind calls in that tree connect the component's Refs to the widgets made here,
 * so the component can use those Refs once its panel has been laid out. The helpers take the HUD,
 * or a part of it, by reference for the same reason: they fill the component's own fields and not
 * a copy.
 */
#include "economy/rewards/rewards_tuning.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/battle/battle_layouts.h"
#include "screens/battle/ui_hud.h"
#include "screens/battle/ui_pause_menu.h"
#include "screens/battle/ui_year_counter.h"
#include "ui/kit/kit.h"
#include "ui/localisation/ui_loc_label_base.h"

using namespace kit;

namespace {

// Both army counters and the coin counter use this clip, so a change to it shows on all three.
constexpr std::string_view jolt = "animations/ui/hud_counter.anim";

Element ArmyCounter(Color color, UI_HUD::ArmyCounter& counter) {
    return Row({Icon("helmet", 80), Heading(0).Font(64).Bind(counter.text)})
        .Gap(12)
        .Pad({24, 4, 30, 20})
        .On(Shape("plate").Painted(color))
        .Size(260, 124)
        .Animate(jolt)
        .Bind(counter.animator);
}

// The boss pays as each part of its health goes, from the right of the bar to the left.
Element Milestones(UI_HUD& hud) {
    // A fraction in the tuning value is dropped. At zero or below the loop does not run, so there
    // are no marks and no division by zero.
    const int count = TruncToInt(RewardsTuning::Load().bossRewardSections);
    Elements marks;
    for (int i = 1; i <= count; ++i) {
        // Mark i stands where the bar ends once i parts are gone: with 4 parts the shares are
        // 0.75, 0.5, 0.25 and 0. Without the casts, i / count would be an integer division and
        // give 0 for every mark but the last.
        const float share = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        const Element mark = Icon(i == count ? "gem" : "coin", 64)
                                 .Animate("animations/ui/boss_milestone.anim")
                                 .Bind(hud.milestoneAnimators);
        // The span is 0.1 wide and centred on the share, so the last mark, at 0, reaches from
        // -0.05 to 0.05 and hangs over the bar's left end.
        marks.push_back(Box({mark}).Span({share - 0.05f, 0}, {share + 0.05f, 0.01f}));
    }
    return Box(std::move(marks)).Inset({36, 0, 6, -14});
}

Element BossInfo(UI_HUD& hud) {
    return Column({
                      Row({Icon("boss", 84), Heading(LocIDs::None).Tint(sunlight).Bind(hud.bossName)}).Gap(12),
                      Bar(red, {Text().Bind(hud.bossHealth), Milestones(hud)}).Height(88).Bind(hud.bossHealthSlider),
                  })
        .Gap(6)
        .Width(940)
        .Animate("animations/ui/boss_health.anim")
        .Bind(hud.bossHealthAnimator)
        .Bind(hud.bossInfoGO);
}

}  // namespace

// The army row and the boss bar take the same place, 176 and 170 from the top, so whoever shows
// one has to hide the other through unitCountGO or bossInfoGO.
void BuildHud(Node& panels) {
    auto& hud = AddPanel<UI_HUD>(panels, PanelID::HUD);
    PanelOf(hud).allowAndroidBackButton = false;
    PanelOf(hud).panelsNotToShow = {PanelID::Currency, PanelID::Nav};
    Lay(hud, {
                 TopShadow(400),
                 Box({
                         Title(LocIDs::Level_And_Number).Font(64).Size(400, 100).Top(margin + 12).Bind(hud.levelTitle),
                         Counter("coin", 0)
                             .Width(270)
                             .Left(margin)
                             .Top(margin + 12)
                             .Animate(jolt)
                             .Bind(hud.coinsGO)
                             .Bind(hud.coins)
                             .Bind(hud.coinsAnim),
                         IconButton("Pause", "pause", navy, UI_HUD::Pause)
                             .Size(touchSize, touchSize + 8)
                             .Right(margin)
                             .Top(margin),
                         Row({ArmyCounter(sky, hud.playerCount), Icon("swords", 110), ArmyCounter(red, hud.enemyCount)})
                             .Top(176)
                             .Bind(hud.unitCountGO),
                         BossInfo(hud).Top(170),
                     })
                     .Height(380)
                     .Top()
                     .Enters(Entry::FromTop),
             });
}

void BuildPauseScreen(Node& panels) {
    auto& screen = AddPanel<UI_PauseMenu>(panels, PanelID::Pause);
    // UI_PauseMenu::OnFrame reads the back button itself and resumes the battle, so the panel does
    // not handle the press as well.
    PanelOf(screen).allowAndroidBackButton = false;
    Lay(screen,
        {
            Shade(),
            Dialog(LocIDs::Paused,
                   {
                       Box({Glow(420, sunlight), Icon("swords", 250).Animate(bob)}).Height(280),
                       ButtonWith("Resume", {Icon("play", 72), Heading(LocIDs::Resume)}, green, UI_PauseMenu::Resume),
                       kit::Button("GiveUp", LocIDs::Pause_GiveUp, red, UI_PauseMenu::GiveUp).Bind(screen.giveUpButton),
                   },
                   navy),
        });
}

// The title starts without text: UI_YearCounter writes the caption on its first frame and again at
// each step of a count.
void BuildYearCounter(Node& panels) {
    auto& counter = AddPanel<UI_YearCounter>(panels, PanelID::YearCounter);
    PanelOf(counter).addToNavigationHistory = false;
    PanelOf(counter).panelsNotToShow = {PanelID::Currency, PanelID::Nav};
    Lay(counter, {
                     Box().Blocks(),
                     Ribbon(LocIDs::Banner_TimeWarp, violet).Width(760).Top(260).Enters(Entry::FromTop),
                     Title().Tint(sunlight).Size(700, 120).Bottom(380).Bind(counter.yearCounterText),
                 });
}
