/*
 * Builds the three end-of-round panels and the strip of shortcuts from kit elements. One function
 * lays out win, boss win and loss alike: an Outcome supplies the words, emblem and colour, and the
 * panel ID decides between the winning and the losing look. Bind ties the elements to the Ref
 * fields of UI_EOR and UI_Callouts, which use them without null checks, so an element taken out
 * here must be taken out there too. The button actions hold the screen by reference and call its
 * methods.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "screens/battle/battle_layouts.h"
#include "screens/battle/ui_callouts.h"
#include "screens/battle/ui_eor.h"
#include "services/adverts/rewarded_ad_handler.h"
#include "ui/kit/kit.h"
#include "ui/widgets/callout_item.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

// Used twice: as the height of the strip and in the bottom inset of the end screens, so that their
// buttons stay above the shortcuts.
constexpr float calloutsHeight = 230.0f;

// How one of the three ends looks.
struct Outcome {
    // Also tells won from lost: EOR_Lose is a loss, and both other panels count as wins.
    PanelID panel;
    LocIDs title;
    LocIDs comment;
    // Only a view, so the name must outlive it; the callers pass literals.
    std::string_view emblem;
    // Colours the ribbon alone; the light behind the emblem and the shade depend on `won`.
    Color color;
};

// Ties both parts of one Reward to one prize. The text starts empty because Reward::Show writes
// the amount, and hiding and showing the container again is how OnTripled makes the prize appear
// anew.
Element Spoil(std::string_view icon, Color color, UI_EOR::Reward& reward) {
    return Prize(icon, {}, color).Animate(appear).Bind(reward.container).Bind(reward.text);
}

Element Verdict(const Outcome& outcome, bool won) {
    // A win gets a sunburst, a bobbing emblem and twinkles; a loss gets a slate glow and a
    // wiggling emblem.
    Elements emblem{won ? Sunburst(980) : Glow(620, slate),
                    Icon(outcome.emblem, 400).Named("Emblem").Animate(won ? bob : wiggle).With<Watched>()};
    if (won) emblem.push_back(Twinkles());
    return Column({
                      Box(std::move(emblem)).Size(560, 400).Enters(Entry::Pop),
                      Ribbon(outcome.title, outcome.color).Font(92).Size(900, 200).Enters(Entry::Pop, 0.15f),
                      Text(outcome.comment).Wrap().Width(900),
                  })
        .Gap(4);
}

// Holds three buttons, of which UI_EOR::Initialise shows at most two: the triple offer if coins
// were earned, and one of the two named "Continue". The block has a fixed size, so hiding the
// offer does not change the room it takes in the column.
Element WaysOn(UI_EOR& screen, bool won) {
    // The advert handler takes its button from the field that Bind fills, so the two must stay
    // together. The last button reads Next after a win and Retry after a loss, yet both run
    // LoadNextLevel.
    return Column({
                      ButtonWith("Triple", {Icon("advert", 84), Heading(LocIDs::Reward_Triple), Icon("coin", 72)}, sky,
                                 [&screen] { screen.TripleRewards(); })
                          .Bind(screen.tripleRewards)
                          .With<RewardedAdHandler>(
                              [&screen](RewardedAdHandler& handler) { handler.button = screen.tripleRewards; }),
                      kit::Button("Continue", LocIDs::EOR_Continue, green, [&screen] { screen.ReturnToMenu(); })
                          .Height(172)
                          .Font(68)
                          .Bind(screen.menuButton),
                      kit::Button("Continue", won ? LocIDs::Next : LocIDs::Retry, green,
                                  [&screen] { screen.LoadNextLevel(); })
                          .Height(172)
                          .Font(68)
                          .Bind(screen.nextButton),
                  })
        .Justify(1)
        .Size(640, 344);
}

Panel& BuildEndOfRound(Node& panels, const Outcome& outcome, std::string_view moreAnimation = {}) {
    const bool won = outcome.panel != PanelID::EOR_Lose;
    auto& screen = AddPanel<UI_EOR>(panels, outcome.panel, moreAnimation);
    Panel& panel = PanelOf(screen);
    // UI_EOR::OnFrame answers the back key itself, because leaving has to end the round first.
    panel.allowAndroidBackButton = false;
    // Brings the shortcuts up with each of the three ends.
    panel.panelsToShow = {PanelID::Callouts};
    // A pause at the very last blow brings the display back.
    panel.panelsNotToShow = {PanelID::HUD};

    // The row of prizes keeps its height of 250 even if some or all of them are hidden, so the
    // verdict and the buttons do not move.
    Lay(screen, {
                    Shade(won ? 0.62f : 0.76f),
                    Column({
                               Spacer(),
                               Verdict(outcome, won),
                               Spacer(0.4f),
                               Row({Spoil("coins_2", orange, screen.coins), Spoil("gems_1", violet, screen.gems),
                                    Spoil("chest_basic", sky, screen.basicChests),
                                    Spoil("chest_epic", teal, screen.epicChests)})
                                   .Height(250)
                                   .Enters(Entry::Pop, 0.3f),
                               Spacer(),
                               WaysOn(screen, won).Enters(Entry::FromBottom),
                           })
                        .Inset({margin, margin, margin, calloutsHeight + gap}),
                });
    if (won) Lay(screen, {Confetti()});
    return panel;
}

// Builds both looks of a shortcut, a navy one and a gold one with a badge, and hands them to the
// CalloutItem.
Element Shortcut(std::string name, std::string_view icon, Ref<CalloutItem>& field, Action action) {
    const auto look = [icon](Color color) {
        return Box({Icon(icon, 120).Nudge(0, 8)}).On(Shape("plate").Painted(color));
    };
    const Element both = Box({look(navy).Named("Empty"), look(gold).Named("Full").Add({Badge().Animate(pulse)})});
    return Tappable(std::move(name), both, std::move(action))
        .Size(164, 170)
        .With<CalloutItem>([](CalloutItem& item) {
            // Found by name, so these strings must match the ones given to the two looks above.
            item.emptyContainer = item.GetNode().FindDescendant("Empty");
            item.fullContainer = item.GetNode().FindDescendant("Full");
        })
        .Bind(field);
}

void BuildCallouts(Node& panels) {
    auto& screen = AddPanel<UI_Callouts>(panels, PanelID::Callouts);
    // The strip comes along with an end panel and is no step of its own on the way back.
    PanelOf(screen).addToNavigationHistory = false;
    // Both chest shortcuts lead to the main menu; the idle chest also opens its rewards there.
    Lay(screen,
        {
            Row({
                    Shortcut("IdleChest", "chest_idle", screen.idleChestContainer, UI_Callouts::GoToIdle),
                    Shortcut("BasicChest", "chest_basic", screen.basicChestContainer, UI_Callouts::GoToMenu),
                    Shortcut("EpicChest", "chest_epic", screen.epicChestContainer, UI_Callouts::GoToMenu),
                    Shortcut("Missions", "tab_missions", screen.missionsContainer, UI_Callouts::GoToMissions),
                    Shortcut("Challenges", "tab_challenges", screen.challengesContainer, UI_Callouts::GoToChallenges),
                })
                .Height(calloutsHeight)
                .Bottom()
                .Enters(Entry::FromBottom, 0.3f)
                .Bind(screen.strip),
        });
}

}  // namespace

void BuildEndOfRoundPanels(Node& panels) {
    BuildEndOfRound(panels, {PanelID::EOR_Win, LocIDs::Victory, LocIDs::EOR_CommentWin_1, "trophy", gold});
    BuildEndOfRound(panels, {PanelID::EOR_Lose, LocIDs::Defeated, LocIDs::EOR_CommentLose_1, "skull", red});
    // Only this panel extends its animation, with an event that starts the boss music. The event's
    // name in the text must equal the one registered below, or the music is not started.
    const Panel& boss = BuildEndOfRound(
        panels, {PanelID::EOR_WinBoss, LocIDs::EOR_BossDefeated, LocIDs::EOR_CommentBoss_1, "crown", violet},
        "extend On\n event 0 StartBossBattleMusic");
    boss.GetNode().Get<Animator>()->OnEvent("StartBossBattleMusic", &boss, UI_EOR::StartBossBattleMusic);
    BuildCallouts(panels);
}
