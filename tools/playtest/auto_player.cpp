/*
 * Plays the game in a loop that looks at the screen, makes one move and looks again. PlayUntil and
 * PlayChallenge set the goal, and Play goes on until it is reached and the menu or the set-up is
 * at rest. Each pass first clears what covers the screen, then sits out a running battle, waits
 * for moving panels, or finds its way through the open one. Fight adds a record for each finished
 * battle, and those records, with a few counters, tell whether the goal is reached or the player
 * is stuck. CheckProgress turns being stuck into an exception.
 */
#include "playtest/auto_player.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/wheel/screens/ui_spin_wheel.h"
#include "engine/base/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "screens/challenges/challenge_tile.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr double glanceSeconds = 0.15;
constexpr double longestPopupDelay = 1.2;
// Limits both the wait for the game to start and the time that may pass without a battle.
constexpr double patienceSeconds = 900.0;
constexpr double longestBattleSeconds = 600.0;
constexpr int mostLossesInARow = 25;

constexpr int battlesPerSitting = 15;
constexpr double secondsAway = 9 * 3600.0;

bool IsOpen(PanelID panel) { return PanelManager::IsPanelEnabled(panel); }
int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }
bool PanelsAreMoving() { return PanelManager::CurrentTransitionState() != PanelManager::TransitionState::Idle; }

bool BattleIsOn() {
    const BattleManager& battle = MasterManager::BattleManager();
    // Turns false as soon as one side has no bodies left, even while the manager still has the
    // battle in progress. Fight relies on this to read the result.
    return battle.BattleInProgress() && battle.PlayerArmySize() > 0 && battle.EnemyArmySize() > 0;
}

float HealthOf(bool player) {
    return BattleManager::GetTotalHealth(MasterManager::BattleManager().ViewEnemies(!player));
}

bool ChestIsReady(ChestTypes type) {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    const int held = type == ChestTypes::BasicChest ? rewards.NumberOfBasicChests() : rewards.NumberOfEpicChests();
    return held > 0 && rewards.GetTimeRemaining(type) <= 0;
}

bool SpinIsFree() {
    return MasterManager::RewardsManager().CanSpinWheel() && ExtendedPlayerPrefs::GetInt(UI_SpinWheel::ftueString) != 1;
}

// Has to be read while both armies stand whole, since the health and damage are sums over living
// bodies. The result, the duration and the health left are filled in by Fight.
BattleRecord RecordOfStart() {
    const Level& level = *FightArea::Instance()->CurrentLevel();
    const BattleManager& battle = MasterManager::BattleManager();
    BattleRecord record{.track = level.challengeLevel,
                        .level = level.levelIndex,
                        .boss = level.hasBoss,
                        .bodies = battle.PlayerArmySize() + battle.EnemyArmySize(),
                        .cardsBought = MasterManager::RewardsManager().NumberOfCardsBought(),
                        .armyWorth = LineUp().WorthOnGrid(),
                        .enemyDamageShare = battle.CurrentNerfMultiplier()};
    record.playerHealth = BattleManager::GetTotalHealth(battle.ViewEnemies(false));
    record.playerDamagePerSecond = BattleManager::GetTotalDPS(battle.ViewEnemies(false));
    for (const auto& unit : MasterManager::ArmyManager().GetAllUnits())
        record.bestRank = std::max(record.bestRank, unit.unitRank);
    return record;
}

// The list that a finger can swipe on the screen, with the part of it in view; the largest, if there are several.
struct ListInView {
    const ScrollView* list = nullptr;
    Rect area;
};

std::optional<ListInView> ListOnScreen() {
    std::optional<ListInView> found;
    const WidgetList widgets;
    for (const WidgetList::Entry& entry : widgets.Uncovered()) {
        const ScrollView* list = PartOf<ScrollView>(entry.widget->GetNode());
        if (!list || !list->IsEnabled() || !list->vertical || !list->content) continue;
        const Rect area = entry.VisibleArea();
        const auto size = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
        // A list scrolled or clipped out of sight has an empty area and is passed over. Of two
        // equally large ones, the first is kept.
        if (!area.IsEmpty() && (!found || size(area) > size(found->area))) found = ListInView{list, area};
    }
    return found;
}

std::string DescribeScreen() {
    std::vector<std::string> names;
    for (const PanelID panel : ScreenView::Panels()) names.push_back(EnumName(panel));
    if (const auto popup = ScreenView::Popup()) names.push_back("popup:" + EnumName(*popup));
    return Join(names, ", ");
}

}  // namespace

void AutoPlayer::PlayUntil(int levelIndex) {
    goalLevel = levelIndex;
    // A track left from an earlier PlayChallenge would take precedence over the level in
    // HasArrived.
    goalTrack = ChallengeLevel::None;
    Play();
}

void AutoPlayer::PlayChallenge(ChallengeLevel track) {
    goalTrack = track;
    Play();
}

void AutoPlayer::Play() {
    // The game may have been left in the background or with a finger still down, and either would
    // spoil the first tap.
    if (World::Current().IsPaused()) phone.SetInForeground(true);
    if (Input::Instance().PointerIsDown()) phone.Release();
    if (!phone.WaitUntil(MasterManager::Initialized, patienceSeconds)) throw PlaytestError("the game did not start");
    lossesInARow = 0;
    // Marks where this call's battles begin, so that an earlier win does not count towards the new
    // goal.
    battlesBeforeRound = std::ssize(battles);
    BeginRound();

    // The check stands in the loop's increment, so it runs after every pass, also those cut short
    // by continue.
    for (;; CheckProgress()) {
        onGlance();
        if (ClearTheWay()) continue;
        if (BattleIsOn()) {
            Fight();
        } else if (PanelsAreMoving()) {
            phone.Wait(glanceSeconds);
        } else if (HasArrived() && (IsOpen(PanelID::MainMenu) || IsOpen(PanelID::BattlefieldSetUp))) {
            // A popup may open a moment after the menu has come to rest. If one does, the loop
            // goes on and answers it; if none comes in time, the goal is reached with a clear
            // screen.
            if (!phone.WaitUntil(PopupManager::PopupActive, longestPopupDelay)) return;
        } else {
            UseScreen();
        }
    }
}

std::optional<int> AutoPlayer::CampaignLevelWonThisRound() const {
    if (std::ssize(battles) == battlesBeforeRound) return std::nullopt;
    const BattleRecord& last = battles.back();
    if (!last.won || last.track != ChallengeLevel::None) return std::nullopt;
    return last.level;
}

bool AutoPlayer::HasArrived() const {
    if (goalTrack != ChallengeLevel::None)
        return MasterManager::ChallengesContainer().GetChallengeInfo(goalTrack)->OutOfEnergy();
    // The index stays where it is when the campaign's last level is won. Only a win of this round counts, so that a
    // player asked again fights that level once more.
    const auto won = CampaignLevelWonThisRound();
    // With a last level of index 39 and a goal of 40, the index stays at 39 after the win, and
    // only 39 + 1 == 40 ends the round.
    return (won && *won + 1 == goalLevel) || LevelIndex() >= goalLevel;
}

void AutoPlayer::CheckProgress() const {
    if (lossesInARow >= mostLossesInARow) {
        throw PlaytestError(fmt::format("stuck at level index {}: lost {} times in a row", LevelIndex(), lossesInARow));
    }
    if (phone.Seconds() - lastBattleSeconds > patienceSeconds) {
        throw PlaytestError(fmt::format("stuck at level index {} on {}", LevelIndex(), DescribeScreen()));
    }
    if (goalTrack != ChallengeLevel::None || HasArrived()) return;
    // A won level that is still the current one means that the index had nowhere to go. A goal
    // just past the last level has already returned above, so this goal lies further on.
    if (const auto won = CampaignLevelWonThisRound(); won && *won == LevelIndex()) {
        throw PlaytestError(fmt::format("the campaign ends at level index {}", LevelIndex()));
    }
}

// Whatever lies over the screen, from the front to the back.
bool AutoPlayer::ClearTheWay() {
    // Makes at most one tap a call, as the first success ends the chain, so the order is the
    // priority. Buying another card has to come before the list that holds "NewCard/Continue",
    // which would leave that screen.
    return TapAny({"Advert/Close", "Purchase/Cancel", "Offerwall/Close", "Leaderboard/Close", "ShareSheet/Close"}) ||
           AnswerPopup() || (WantsCard() && TapAny({"NewCard/BuyAnother"})) || ChooseLuckyBoost() ||
           TapAny({"Splash/Start", "Pause/Resume", "ToyPreview/Continue", "NewAnimalUnlock/Continue",
                   "NewCard/Continue", "OpeningPack/Skip", "OpeningPack/Continue", "Unlock/Continue",
                   "TotalPacks/Continue", "IdleRewards/Claim", "SpinWheel/SpinFree", "SpinWheel/Back", "Settings/Close",
                   "EOR_Win/Continue", "EOR_WinBoss/Continue", "EOR_Lose/Continue"});
}

bool AutoPlayer::AnswerPopup() {
    if (PopupManager::CurrentPopupState() == PopupManager::PopupState::Idle) return false;
    // A popup that is still opening or closing is only waited for. Once open, it gets one of the
    // three answers, or the back button if it offers none of them.
    const auto popup = ScreenView::Popup();
    const bool hasOpened = popup && ScreenView::IsOpen("popup:" + EnumName(*popup));
    if (hasOpened && !TapAny({"VIPRewards/Claim", "IdleRewards/Collect", "MergeAll/Yes"})) phone.Back();
    phone.Wait(glanceSeconds);
    return true;
}

void AutoPlayer::UseScreen() {
    if (TapAny({"MergeFtue/Continue", "FutureChallenges/Continue", "StageSelect/Play", "Missions/Claim"})) return;
    // The claim button may lie outside the part of the list in view. Scrolling only brings it
    // there, and the next pass taps it through the list above. If it is not found, the code falls
    // through and heads for home.
    if (IsOpen(PanelID::Missions) && MasterManager::MissionManager().HasCompletedUnclaimedMissions() &&
        ScrollToFind([](const WidgetList::Control& control) { return control.name == "Missions/Claim"; })) {
        return;
    }
    if (IsOpen(PanelID::BattlefieldSetUp)) {
        Prepare();
    } else if (IsOpen(PanelID::MainMenu)) {
        if (!RunErrand()) TapAny({goalTrack == ChallengeLevel::None ? "MainMenu/Play" : "Nav/Challenges"});
    } else if (IsOpen(PanelID::Challenges) && goalTrack != ChallengeLevel::None && !HasArrived()) {
        ChooseChallenge();
    } else {
        TapAny({"CollectionDetails/Back", "Debug/Close", "Nav/Home"});
    }
    phone.Wait(glanceSeconds);
}

bool AutoPlayer::RunErrand() {
    // After 15 battles the player leaves the game for nine hours before doing anything else on the
    // menu.
    if (battlesSinceAway >= battlesPerSitting) {
        StayAway();
        return true;
    }
    // Each condition is tested before its tap, so a button is not pressed when there is nothing to
    // collect behind it.
    return (ChestIsReady(ChestTypes::BasicChest) && TapAny({"MainMenu/BasicChest"})) ||
           (ChestIsReady(ChestTypes::EpicChest) && TapAny({"MainMenu/EpicChest"})) ||
           (MasterManager::MissionManager().HasCompletedUnclaimedMissions() && TapAny({"Nav/Missions"})) ||
           (SpinIsFree() && TapAny({"MainMenu/SpinWheel"}));
}

void AutoPlayer::ChooseChallenge() {
    for (const auto& tile : PanelManager::GetPanel(PanelID::Challenges)->GetNode().FindAllBelow<ChallengeTile>()) {
        // Widget coordinates and touches count y from opposite edges, hence the flip.
        if (tile->CurrentChallenge() == goalTrack)
            phone.Tap(FlipY(Widget::Of(tile->buttonComponent->GetNode()).ScreenCentre()));
    }
}

void AutoPlayer::StayAway() {
    battlesSinceAway = 0;
    // The clock jumps while the game is in the background, so that on its return the hours count
    // as time away.
    phone.SetInForeground(false);
    phone.JumpClock(secondsAway);
    phone.SetInForeground(true);
}

void AutoPlayer::Fight() {
    BattleRecord record = RecordOfStart();
    // Both are taken before the wait, since they are what the health left at the end is divided
    // by.
    const float playerHealth = HealthOf(true);
    const float enemyHealth = HealthOf(false);
    const double start = phone.Seconds();
    const auto isHeldUp = [] { return IsOpen(PanelID::Pause) || PopupManager::PopupActive(); };

    // Also stops waiting when the pause panel or a popup appears, as the battle could not end
    // behind it.
    if (!phone.WaitUntil([&] { return !BattleIsOn() || isHeldUp(); }, longestBattleSeconds)) {
        throw PlaytestError(fmt::format("the battle of level index {} does not end", record.level));
    }
    // The battle was only held up, so nothing is recorded. Play clears the obstacle and comes back
    // here, and a new record is begun from that moment.
    if (BattleIsOn()) return phone.Wait(glanceSeconds);

    record.won = MasterManager::BattleManager().EnemyArmySize() == 0;
    record.seconds = static_cast<float>(phone.Seconds() - start);
    // The winner's share of the health it had at the start: 100 left of 500 gives 0.2.
    record.winnerHealthLeft = record.won ? HealthOf(true) / playerHealth : HealthOf(false) / enemyHealth;
    battles.push_back(record);

    lossesInARow = record.won ? 0 : lossesInARow + 1;
    ++battlesSinceAway;
    BeginRound();
    phone.Wait(glanceSeconds);
}

// Taps the first of them that a finger can reach, and lets the game answer.
bool AutoPlayer::TapAny(std::initializer_list<std::string_view> controls) {
    const auto shown = ScreenView::Controls();
    // The order of the names decides, not the order on the screen. The controls are read once,
    // before the tap, so at most one tap is made on what was seen.
    for (const std::string_view name : controls) {
        const auto control = std::ranges::find(shown, name, &WidgetList::Control::name);
        if (control == shown.end()) continue;
        phone.Tap(control->point);
        phone.Wait(glanceSeconds);
        return true;
    }
    return false;
}

// A list shows a few of its rows at a time, so a player who cannot see what they look for swipes through it: back to
// its top, then down a view at a time until it comes into view or the list goes no further.
bool AutoPlayer::ScrollToFind(const std::function<bool(const WidgetList::Control&)>& wanted) {
    constexpr int mostSwipes = 40;
    constexpr float swipeShare = 0.6f;  // Of the height in view, so that no row is skipped.
    constexpr float restingChange = 1e-3f;
    constexpr double settleSeconds = 0.5;
    // The search has two legs, up to the top and then down, and the limit on swipes covers both
    // together.
    bool headingDown = false;
    std::optional<float> before;
    for (int swipe = 0; swipe < mostSwipes; ++swipe) {
        if (std::ranges::any_of(ScreenView::Controls(), wanted)) return true;
        const auto view = ListOnScreen();
        if (!view) return false;
        const float at = view->list->VerticalPosition();
        // The last swipe moved the list by less than a thousandth, so it is at an end. On the
        // first pass there is nothing to compare with.
        const bool stuck = before && std::abs(at - *before) < restingChange;
        // A position of 1 is the top. A list already there turns round at once, without a wasted
        // swipe upwards.
        if (!headingDown && (stuck || at >= 1.0f - restingChange)) {
            headingDown = true;
        } else if (headingDown && stuck) {
            return false;
        }
        before = at;
        // Beside the rows' buttons, which would take the touch for their own.
        const Vec2 from = FlipY({view->area.min.x + view->area.Size().x * 0.1f, view->area.Centre().y});
        // Half of the drag, as it is laid out to both sides of the middle: a view 500 high gives
        // 150, so the finger moves 300 and 200 of the old view stays in sight. The sign turns the
        // drag round on the way down.
        const float travel = view->area.Size().y * swipeShare * (headingDown ? -0.5f : 0.5f);
        phone.Drag(from - Vec2(0.0f, travel), from + Vec2(0.0f, travel));
        // The list must come to rest, or the next pass would compare positions read in
        // mid-movement.
        phone.Wait(settleSeconds);
    }
    return false;
}
