/*
 * Shows one mission as a tile, pays its coins and gems when it is claimed, and otherwise leads to
 * where it can be advanced. The tile stores only the mission's kind and looks the mission up
 * afresh in the mission manager, so it has to cope with finding none. Initialise comes first,
 * since it sets the kind and picks the face; UpdateInfo can then run as often as progress changes.
 * A claim ends by running Initialise again.
 */
#include "economy/missions/screens/ui_daily_mission_tile.h"

#include <array>

#include "army/areas/area_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/missions_stats.h"
#include "economy/missions/screens/mission_text.h"
#include "economy/missions/screens/ui_missions_screen.h"
#include "economy/store/screens/ui_store_screen.h"
#include "engine/audio/audio.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/bars/ui_nav.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/transaction_items.h"
#include "ui/kit/pictures.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// Indexed by the number of the kind, so the order must follow the Missions enum. A kind added
// there without a name here still compiles, and gets an empty name.
constexpr std::array<std::string_view, EnumCount<Missions>()> iconNames = {
    "mission_chests",    "mission_kill",  "mission_level_up",  "mission_kill_kind",    "mission_idle_coins",
    "mission_victories", "mission_perks", "mission_new_units", "mission_advert_coins",
};

void ReportClaim(const Mission& mission, int coins, int gems) {
    AnalyticsManager::SendDesignEvent(fmt::format("daily_mission_claimed:Level_{}:{}:{}",
                                                  MasterManager::LevelManager().CurrentCampaignLevelIndex(),
                                                  mission.missionID, mission.difficulty));
    // A reward of 0 is left out: 50 coins and no gems give the single item "Currency:GRIND:50".
    TransactionItems rewards;
    if (coins > 0) rewards.Add("Coins", fmt::format("Currency:GRIND:{}", coins));
    if (gems > 0) rewards.Add("Gems", fmt::format("Currency:PREMIUM:{}", gems));
    AnalyticsManager::SendAnalyticsEvent("missionClaimed", rewards,
                                         {{"missionType", EnumName(mission.missionID)},
                                          {"missionDifficulty", EnumName(mission.difficulty)},
                                          {"missionTarget", mission.CurrentTargetAsString()}});
}

// The tab has to be the one that belongs to the panel, or the navigation bar would point elsewhere
// than the screen shown.
void LeaveFor(PanelID panel, UI_Nav::NavIndexes tab) {
    PanelManager::SwitchToScreen(PanelID::Missions, panel);
    MasterManager::UIManager().nav->PressNavIcon(tab, false);
}

}  // namespace

const Mission* UI_DailyMissionTile::CurrentMission() const { return MasterManager::MissionManager().FindMission(kind); }

// With no mission to be found, this and Claimed both answer false.
bool UI_DailyMissionTile::Complete() const { return CurrentMission() && CurrentMission()->Complete(); }

bool UI_DailyMissionTile::Claimed() const { return CurrentMission() && CurrentMission()->claimed; }

void UI_DailyMissionTile::Initialise(const Mission& mission) {
    kind = mission.missionID;
    GetNode().name = EnumName(kind);
    const MissionsStat& row = MissionsStats::Get(kind);
    // Picks the column of each reward: coins of "3,2,2" pay 3 at the first difficulty and 2 at the
    // second.
    const int difficulty = ToInt(mission.difficulty);

    openFace->SetActive(!mission.claimed);
    completeHeirarchy->SetActive(mission.claimed);
    for (const Ref<Image>& icon : icons) icon->sprite = kit::IconSprite(iconNames.at(ToInt(kind)));
    // The text and the tickets go only to the face that shows; the other keeps what it had until
    // Initialise runs again.
    DescribeMission(mission.claimed ? *descriptionComplete : *description, mission);
    (mission.claimed ? ticketAmountComplete : ticketAmount)->SetNumber(row.ticketReward.at(difficulty));
    coinsAmount->SetNumber(row.coinReward.at(difficulty));
    gemsAmount->SetNumber(row.gemReward.at(difficulty));
    UpdateInfo();
}

// Leaves the tile as it was if the mission is gone. At 12 of 40 the bar stands at 0.3 and Go
// shows; at 40 Claim and its background take over, so one button shows at a time.
void UI_DailyMissionTile::UpdateInfo() {
    const Mission* mission = CurrentMission();
    if (!mission) return;
    fillBar->SetValue(ShareDone(*mission));
    fillBarText->SetText(fmt::format("{} / {}", mission->progress, mission->goal));
    goButton->SetActive(!mission->Complete());
    claimButton->SetActive(mission->Complete());
    claimBackground->SetActive(mission->Complete());
}

void UI_DailyMissionTile::Claim() {
    const Mission* mission = CurrentMission();
    // A second press on a claimed mission ends here, so it pays nothing more.
    if (!mission || mission->claimed) return;
    if (!mission->Complete()) return GoToMission();

    const int coins = MissionsStats::Get(kind).coinReward.at(ToInt(mission->difficulty));
    const int gems = MissionsStats::Get(kind).gemReward.at(ToInt(mission->difficulty));
    ReportClaim(*mission, coins, gems);
    MasterManager::MissionManager().ClaimMission(*mission);
    MasterManager::InventoryManager().AddToCurrencies(coins, Currency::Coins, CurrencyPlacement::dailyMission);
    MasterManager::InventoryManager().AddToCurrencies(gems, Currency::Gems, CurrencyPlacement::dailyMission);
    // Reads the claimed flag anew, to turn the tile to its other face. The pointer from the start
    // is still used here, so the mission must stay in place through the claim and the payments.
    // The screen's own progress is brought up to date last, with the claim already made.
    Initialise(*mission);
    MasterManager::UIManager().missionsScreen->UpdateProgress();
}

void UI_DailyMissionTile::GoToMission() const {
    switch (kind) {
        case Missions::OpenChests: return GoToMainMenu();
        case Missions::CoinsFromIdle: return GoToIdleChest();
        case Missions::CoinsFromAds: return GoToFreeCoins();
        // Kinds without a place of their own are advanced in battle, and a newly added kind goes
        // there too.
        default: return GoToBattlefield();
    }
}

void UI_DailyMissionTile::GoToMainMenu() { LeaveFor(PanelID::MainMenu, UI_Nav::NavIndexes::Home); }

void UI_DailyMissionTile::GoToIdleChest() {
    // The menu has to be in place first, as the idle rewards open over it.
    GoToMainMenu();
    PanelManager::EnablePanel(PanelID::IdleRewards);
}

void UI_DailyMissionTile::GoToFreeCoins() {
    LeaveFor(PanelID::Store, UI_Nav::NavIndexes::Store);
    MasterManager::UIManager().storeScreen->FocusOnFreeCoins();
}

// The battlefield is an area, not a panel with a tab, so the missions panel is closed directly and
// no navigation icon is pressed.
void UI_DailyMissionTile::GoToBattlefield() {
    Audio::Play("UI_In");
    PanelManager::DisablePanel(PanelID::Missions);
    MasterManager::AreaManager().GoToBattlefield();
}
