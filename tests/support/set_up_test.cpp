/*
 * Plays the game through a phone driven by touch, from a save written into the test's home. SaveAt
 * builds the save, Launch starts a new phone on it and waits for the splash, Start taps that away,
 * and Arrive goes on to the battlefield set-up. The actions then wait for the screen to settle, so
 * a test can look at it straight after each one.
 */
#include "support/set_up_test.h"

#include <fstream>

#include "army/areas/area_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "core/master_manager.h"
#include "engine/base/strings.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr double settleSeconds = 0.8;

// Whatever the menu has to announce is not these tests' business.
void CloseMenus(TestPhone& phone) {
    PopupManager::CancelAllPopups();
    for (const PanelID panel : ScreenView::Panels()) {
        // The flyouts are the one panel that stays open.
        if (panel != PanelID::Flyouts) PanelManager::DisablePanel(panel);
    }
    phone.Wait(settleSeconds);
}

}  // namespace

void SetUpTest::TearDown() {
    if (phone) {
        // The count goes with the phone, so Launch also calls this before it drops the old one.
        // Before the first launch there is no phone to ask.
        EXPECT_EQ(phone->ExceptionsCaught(), 0);
    }
}

void SetUpTest::Launch(const Json& savedValues) {
    TearDown();
    phone.reset();
    // The stream is a temporary, so the file is closed and complete before the new phone reads it.
    std::ofstream(home / "preferences.json") << Json{{"SavedValues", savedValues.dump()}};
    phone.emplace(TestPhone::Options{.home = home.Path(), .size = screenSize});
    Await("Splash");
}

void SetUpTest::Start(const Json& savedValues) {
    Launch(savedValues);
    Tap("Splash/Start");
    phone->Wait(settleSeconds);
}

SetUpTest::Json SetUpTest::SaveAt(int level, const std::vector<Owned>& units, const Json& extra) {
    std::vector<std::string> army, formation;
    for (const Owned& unit : units) {
        // The size is read before the push, so it is the unit's index and serves as its id: a
        // first unit of kind 2 and rank 3 gives "2:0:3".
        army.push_back(fmt::format("{}:{}:{}", ToInt(unit.kind), army.size(), unit.rank));
        // A placed unit repeats its army entry and adds the tile. On tile 4,1 the same unit gives
        // "2:0:3:0,0:4,1", while one without a tile is left out of the formation.
        if (unit.tile) formation.push_back(fmt::format("{}:0,0:{},{}", army.back(), unit.tile->x, unit.tile->y));
    }
    // The division drops the remainder, so level 27 lies in container 2.
    Json save{{"CurrentCampaignLevel", level},    {"CurrentCampaignLevelContainer", level / 10},
              {"ArmyInventory", Join(army, "_")}, {"CurrentFormation", Join(formation, "-")},
              {"Has_Seen_Buying_FTUE", 1},        {"Has_Seen_Merging_FTUE", 1}};
    // Comes last so that the test's own values win over these defaults.
    save.update(extra);
    return save;
}

void SetUpTest::Arrive(int level, const std::vector<Owned>& units, const Json& extra) {
    StartAt(level, units, extra);
    // The game may already have gone past the menu by itself, and then there is nothing to enter.
    if (MasterManager::AreaManager().CurrentMenuArea() == MenuAreas::Menu) EnterCampaign();
}

void SetUpTest::EnterCampaign() {
    CloseMenus(*phone);
    MasterManager::AreaManager().GoToBattlefield();
    Await("BattlefieldSetUp");
}

void SetUpTest::EnterChallenge() {
    CloseMenus(*phone);
    // Takes the first challenge, so the container must not be empty.
    const ChallengeInfo& challenge = MasterManager::ChallengesContainer().challengeInfos.front();
    MasterManager::AreaManager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
    MasterManager::AreaManager().SwitchToChallengeArea(challenge.GetCurrentLevelPath());
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    FightArea::Instance()->SetUpFightArea(challenge.CurrentLevel());
    PanelManager::EnablePanel(PanelID::BattlefieldSetUp);
    Await("BattlefieldSetUp");
}

void SetUpTest::Tap(std::string_view control) {
    phone->Tap(control);
    phone->Wait(settleSeconds);
}

void SetUpTest::Drag(Vec2 from, Vec2 to) {
    phone->Drag(from, to);
    phone->Wait(settleSeconds);
    // A rank that is new to the player is shown off.
    if (ScreenView::IsOpen("ToyPreview")) PanelManager::DisablePanel(PanelID::ToyPreview, true);
}

void SetUpTest::Back() {
    phone->Back();
    phone->Wait(settleSeconds);
}

void SetUpTest::Await(std::string_view names) {
    // An opening that never comes ends the test with the name of what was missing, after 120
    // seconds.
    if (!phone->WaitUntil([names] { return ScreenView::IsOpen(names); }, 120)) {
        throw PlaytestError(fmt::format("{} did not open", names));
    }
    phone->Wait(settleSeconds);
}

Vec2 SetUpTest::Tile(Vec2i cell) {
    // Needs a fight area and a cell inside its grid, so it is for use once the set-up is open.
    return ScreenView::PointOf(FightArea::Instance()->PlayerGrid().TileAt(cell)->GetNode().Position());
}

bool SetUpTest::Shows(std::string_view text) {
    // The whole text has to match; a part of it is not enough.
    return std::ranges::any_of(ScreenView::Texts(), [text](const auto& shown) { return shown.text == text; });
}

int SetUpTest::Coins() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins); }
