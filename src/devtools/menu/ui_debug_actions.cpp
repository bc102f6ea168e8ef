/*
 * Carries out the developer menu's commands: most of them read a text field or a manager's state
 * and hand the result to a manager reached through MasterManager. Loading a save, whether typed in
 * or picked from the list, goes through RestartFrom, which swaps the stored preferences and
 * restarts the game. Both ways of changing level end in JumpToLevel, which refuses in the battle
 * area. The A/B test rows collected by AddABTest are read back when the groups are stored, and two
 * of the storing commands then quit the game.
 */
#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/groups/animal_pool.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/effects/fx_master.h"
#include "battle/projectiles/projectile_pool.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/util/interface_utilities.h"
#include "devtools/debug_ui_control_group.h"
#include "devtools/menu/ui_debug.h"
#include "devtools/menu/ui_debug_buttons.h"
#include "devtools/menu/ui_debug_layout.h"
#include "devtools/skip_ftue.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "services/adverts/ad_manager.h"
#include "services/remote/ab_testing_manager.h"

namespace {

constexpr float fastForwardScale = 10.0f;
constexpr int defaultLevelRange = 10;

// A text that is no save changes nothing.
bool RestartFrom(std::string_view json) {
    // This parse is only a test and its result is dropped; the text is read a second time below,
    // once the running game has been marked as uninitialised.
    if (!ExtendedPlayerPrefs::DeserialiseToDictionary(json)) return false;
    // Or the game that is ending would write its own wallet over the new save.
    MasterManager::SetInitialized(false);
    ExtendedPlayerPrefs::DeserialisePlayerPrefs(json);
    // The save manager takes up the new preferences before they are stored and the game restarts.
    MasterManager::SaveManager().Initialise();
    ExtendedPlayerPrefs::Save();
    MasterManager::RestartGame();
    return true;
}

// The node itself is left out: with two children, one of which has a child of its own, the sum is
// (1 + 1) + (1 + 0) = 3.
int CountDescendants(const Node& node) {
    int count = 0;
    for (const Ref<Node>& child : node.Children()) count += 1 + CountDescendants(*child);
    return count;
}

std::string Strength(const BattleManager::Army& army) {
    return fmt::format("DPS: {:.2f}\nHealth: {:.2f}", BattleManager::GetTotalDPS(army),
                       BattleManager::GetTotalHealth(army));
}

void ToggleCamera(MenuAreas view) {
    Camera& camera = MasterManager::AreaManager().GetCamera(view);
    camera.SetEnabled(!camera.IsEnabled());
}

}  // namespace

// The rank is asked for at each press and not kept in the button, so one button can add units of
// different ranks.
void UI_DebugAnimalButton::AddToArmy() const {
    MasterManager::ArmyManager().AddToArmy(animalID, UI_Debug::GetCurrentRank());
}

void UI_DebugSaveButton::LoadSaveGame() const {
    Log::Info("Loading Save Game {}", save.name);
    if (!RestartFrom(save.json)) Log::Error("[UI_Debug] {} is not a saved game", save.name);
}

void UI_Debug::ClearArmy() { MasterManager::ArmyManager().ClearArmy(); }

void UI_Debug::OutputSaveFile() const { saveField->SetText(ExtendedPlayerPrefs::SerialisePlayerPrefs()); }

void UI_Debug::InputSaveFile() const {
    DebugLog(RestartFrom(saveField->Text()) ? "[UI_Debug] Loaded in input save file"
                                            : "[UI_Debug] Failed to load in input save file");
}

// Text that is no number counts as 1 and a negative number as 0, so "abc" gives normal speed and
// "-2" gives a standstill.
void UI_Debug::SetTime() { SetBattleSpeed(std::max(0.0f, ParseFloat(speedField->Text()).value_or(1.0f))); }

// The speed is remembered in any case, but the time scale changes at once only during a battle, so
// that setting it in the menus does not speed those up.
void UI_Debug::SetBattleSpeed(float speed) {
    battleSpeed = speed;
    if (MasterManager::BattleManager().BattleInProgress()) Time::SetScale(battleSpeed);
}

// Any scale other than 1 goes back to 1 first: from a battle speed of 2, one press gives 1 and the
// next gives 10.
void UI_Debug::ToggleFastForward() { Time::SetScale(Time::Scale() == 1.0f ? fastForwardScale : 1.0f); }

void UI_Debug::SkipLevel() {
    BattleManager& battle = MasterManager::BattleManager();
    if (battle.BattleInProgress()) battle.InstantWin(BattleManager::InstantWinType::CALCULATE_WINNER);
}

// Text that is no whole number leaves the level as it is.
void UI_Debug::ChangeLevel() const {
    if (const auto index = ParseInt(levelField->Text())) JumpToLevel(*index);
}

// Runs while the developer types and moves only the label; the level itself waits for ChangeLevel.
// Typing 7 shows "Level 07".
void UI_Debug::InputFieldOnValueChanged() const {
    if (const auto index = ParseInt(levelField->Text())) SetLevelId(*index);
}

void UI_Debug::SetLevelId(int index) const { levelText->SetText(fmt::format("Level {:02}", index)); }

// The level field gives the middle of the draw, or the current level if it holds no number, and
// the range field gives the spread, or 10. The upper bound of Random::Range is exclusive, hence
// the + 1: a middle of 50 and a range of 10 draw from 40 to 60, if the limits allow those levels.
void UI_Debug::SetGetRandomLevelNearCurrent() const {
    const int current = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    const int base = Clamp(ParseInt(levelField->Text()).value_or(current), 0, Global::MaxLevelId);
    const int range = Clamp(ParseInt(rangeField->Text()).value_or(defaultLevelRange), 0, Global::MaxLevelId);
    // The draw can fall outside the playable levels near either end, so it is clamped again, this
    // time from PostFTUELevelId, which keeps the guided levels out.
    JumpToLevel(Clamp(Random::Range(base - range, base + range + 1), Global::PostFTUELevelId, Global::MaxLevelId));
}

void UI_Debug::JumpToLevel(int index) const {
    if (MasterManager::AreaManager().CurrentMenuArea() == MenuAreas::GameArea) {
        return DebugLog("Can't change level while in the battle area.");
    }
    MasterManager::LevelManager().SetCurrentLevel(index);
    // The label takes its number from the level manager and not from the argument, so it shows the
    // level that the manager now reports.
    SetLevelId(MasterManager::LevelManager().CurrentCampaignLevelIndex());
}

void UI_Debug::ResetNerfs() { MasterManager::BattleManager().ResetNerfs(); }

// The row is built under testRows and also kept in tests, where SetABTestingGroups finds it when
// it reads the chosen groups.
void UI_Debug::AddABTest(const ABTestingHandler::TestDetails& details) {
    tests.emplace_back(AddDebugTestRow(*testRows))->SetGroup(details);
}

void UI_Debug::SetABTestingGroups() const {
    for (const auto& row : tests) {
        const std::string key = fmt::format("{}{}", ABTestingManager::DebugPlayerPrefsPrefix, row->AbTestingGroupKey());
        // A row with a negative index writes nothing, so a group stored earlier for that test
        // stays in force.
        if (row->GetGroupIndex() >= 0) ExtendedPlayerPrefs::SetString(key, std::to_string(row->GetGroupIndex()));
    }
    ExtendedPlayerPrefs::Save();
}

// Both quit by force: an orderly quit would save the running game over the wiped one.
void UI_Debug::SetABTestingGroupsAndReset() const {
    // The wipe has to come first, or it would take the groups just stored with it.
    ExtendedPlayerPrefs::DeleteAll();
    SetABTestingGroups();
    MasterManager::Quit(true);
}

void UI_Debug::SetABTestingGroupsAndSkipFTUE() const {
    // SkipFTUE wipes the preferences too, so the groups are stored after it.
    Global::SkipFTUE();
    SetABTestingGroups();
    MasterManager::Quit(true);
}

void UI_Debug::OpenAdMediatiorDebug() {
    AdManager::ShowAdDebugger();
    DebugLog("[UI_Debug] Showing ad debugger");
}

void UI_Debug::ToggleSuperAdMode() const {
    AdManager::SetIgnoreAdStops(!AdManager::IgnoreAdStops());
    DebugLog(ShowSuperAdMode());
}

// Updates the label and returns its text, so that ToggleSuperAdMode logs the very words on
// display.
std::string UI_Debug::ShowSuperAdMode() const {
    return superAdText->SetText("Super Ad Mode:" + BoolText(AdManager::IgnoreAdStops())).Text();
}

void UI_Debug::IsAdReady() { DebugLog("Ad Available: " + BoolText(AdManager::RewardedAdAvailable())); }

void UI_Debug::PrintAllObjectCounts() {
    Log::Error("UIContainer: {}, AnimalPool: {}, ProjectilePool: {}, FXMaster: {}",
               CountDescendants(*World::Current().Root().FindChild("UIContainer")),
               CountDescendants(AnimalPool::Instance()->GetNode()),
               CountDescendants(ProjectilePool::Instance()->GetNode()),
               CountDescendants(Global::FindObjectOfType<FXMaster>()->GetNode()));
}

// The text is put together afresh from the managers on each call: the strength of both armies,
// then one line for each pack, with its entries joined by commas.
std::string UI_Debug::DebugInformationString() {
    const BattleManager& battle = MasterManager::BattleManager();
    std::string text = fmt::format("Player Army\n{}\n\nEnemy Army\n{}\n\nOpened packs", Strength(battle.PlayerArmy()),
                                   Strength(battle.EnemyArmy()));
    for (const auto& [pack, kinds] : MasterManager::RewardsManager().GetCardPacksOpened()) {
        text += fmt::format("\n{}: {}", pack, fmt::join(kinds, ", "));
    }
    return text;
}

void UI_Debug::ToggleMenuCamera() { ToggleCamera(MenuAreas::Menu); }
void UI_Debug::ToggleFightCamera() { ToggleCamera(MenuAreas::GameArea); }

void UI_Debug::ToggleUICamera() {
    // The exclusive or flips a single bit of the mask, so the camera stays on and only the overlay
    // layer comes or goes; a second call restores it.
    if (const Ref<Camera> camera = CameraExtension::GetUICamera()) camera->layerMask ^= 1U << Renderer::overlayLayer;
}
