/*
 * Makes one tile for each challenge track on the first frame, then refreshes them all whenever the
 * panel opens or the game regains focus with it open.
 */
#include "screens/challenges/ui_challenge_screen.h"

#include "army/levels/challenges_container.h"
#include "core/master_manager.h"
#include "engine/scene/node.h"
#include "screens/bars/ui_nav.h"
#include "screens/challenges/challenge_tile.h"
#include "services/device/notifier.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

void UI_ChallengeScreen::OnFirstFrame() {
    for (ChallengeInfo& track : MasterManager::ChallengesContainer().challengeInfos) {
        const Node& node = Instantiate(*tilesParent, EnumName(track.challenge), challengeTilePrefab);
        // The prefab has already added the ChallengeTile to the node, so it can be fetched and
        // given its track here.
        tiles.emplace_back(node.Get<ChallengeTile>())->SetUp(track);
    }
    PanelManager::SubscribePreEnable(PanelID::Challenges, this, [this] { WhenEnabled(); });
    // The subscription serves later openings; this call serves the first, once the tiles exist.
    WhenEnabled();
}

void UI_ChallengeScreen::OnAppFocus(bool focused) {
    // The screen is built before the game has finished starting, and a return to the game may come first.
    if (focused && PanelManager::IsPanelEnabled(PanelID::Challenges)) WhenEnabled();
}

void UI_ChallengeScreen::WhenEnabled() {
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Challenges, true);
    for (const Ref<ChallengeTile>& tile : tiles) tile->Refresh();
    Notifier::UpdateNotifiers();
}
