/*
 * Builds the challenge screen around an empty scrolling column, which UI_ChallengeScreen fills
 * with tiles on its first frame.
 */
#include "screens/challenges/ui_challenge_screen_layout.h"

#include "screens/challenges/challenge_tile.h"
#include "screens/challenges/ui_challenge_screen.h"
#include "ui/kit/kit.h"

using namespace kit;

void BuildChallengeScreen(Node& panels) {
    auto& screen = AddPanel<UI_ChallengeScreen>(panels, PanelID::Challenges);
    PanelOf(screen).panelsToShow = {PanelID::Currency, PanelID::Nav};
    // The screen gets the function itself and not a finished tile, since the number of tracks is
    // known to the screen and not to the layout.
    screen.challengeTilePrefab = BuildChallengeTile;
    // The inset keeps the list between the currency and navigation bars requested above.
    Lay(screen, {
                    Backdrop(navy),
                    Column({
                               Ribbon(LocIDs::Challenges, orange).Width(760).Enters(Entry::FromTop),
                               Text(LocIDs::Challenges_Intro).Inset({margin, 0}),
                               Scroll(Column()
                                          .Width(1080)
                                          .Pad({margin, gap, margin, 2 * margin})
                                          .Gap(margin)
                                          .Bind(screen.tilesParent)),
                           })
                        .Gap(0)
                        .Inset({0, currencyBarHeight + gap, 0, navBarHeight - gap}),
                });
}
