/*
 * Shows the day's missions as tiles and slides a bar towards the number of tickets earned, paying
 * the steps of the track that the bar has reached. Opening the panel refreshes everything; each
 * frame then moves the bar and counts down to the next day. The displayed ticket count, not the
 * real one, decides when a step is paid, so a reward comes as the bar gets there. The next reward
 * is kept here and read again after each claim.
 */
#include "economy/missions/screens/ui_missions_screen.h"

#include "core/global.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/screens/ui_daily_mission_tile.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/bars/ui_nav.h"
#include "services/device/notifier.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float ticketRounding = 5.0f;
// Bounds the claim loop, so that it ends even if a claim leaves the next reward as it was.
constexpr int mostStepsAtOnce = 10;

MissionManager& Day() { return MasterManager::MissionManager(); }
RewardsManager& Rewards() { return MasterManager::RewardsManager(); }
float Tickets() { return static_cast<float>(Day().NumberOfTickets()); }

}  // namespace

void UI_MissionsScreen::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Missions, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::Missions, this, [this] { WhenDisabled(); });
    WhenEnabled();
}

void UI_MissionsScreen::OnAppFocus(bool focused) {
    // The screen is built before the game has finished starting, and a return to the game may come first.
    if (focused && PanelManager::IsPanelEnabled(PanelID::Missions)) WhenEnabled();
}

void UI_MissionsScreen::OnFrame() {
    MoveBar();
    CountDown();
}

void UI_MissionsScreen::WhenEnabled() {
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Missions, false);
    Refresh(Day().CheckForNewMissions());
}

void UI_MissionsScreen::WhenDisabled() {
    // Claims are measured against the displayed count, so it jumps to the real one first;
    // otherwise a step that the bar was still approaching would go unpaid.
    displayedTickets = Tickets();
    ClaimCompleteRewards();
}

void UI_MissionsScreen::Refresh(bool newDay) {
    Day().SetMissionsViewed();
    ShowTrack();
    RefreshTiles(newDay);
    Notifier::UpdateNotifiers();
    SortTiles();
}

void UI_MissionsScreen::BuildAhead() {
    ShowTrack();
    RefreshTiles(false);
    // The countdown's width follows its text; it is shown again on the first frame that the screen is open.
    timerOnScreen->SetSubstituteValues(Global::TimeFormattedString(std::trunc(secondsRemaining)));
}

void UI_MissionsScreen::ShowTrack() {
    displayedTickets = initialDisplayedTickets = Tickets();
    UpdateBar();
    ReadNextReward();
    const std::vector<TicketRewardItem>& track = Rewards().GetTicketRewards();
    for (int step = 0; step < std::min(Count(ticketTexts), Count(track)); ++step) {
        ticketTexts[step]->SetNumber(GetTicketAmountForReward(track[step]));
    }
    secondsRemaining = Day().GetSecondsRemaining();
}

// Every tile is set up afresh, since the day may also have turned while the screen was closed.
void UI_MissionsScreen::RefreshTiles(bool newDay) {
    const std::vector<Mission>& missions = Day().GetCurrentMissions();
    // Brings the number of tiles into line with the missions first, reusing those there are,
    // because the loop below indexes both lists together.
    for (; missionTiles.size() > missions.size(); missionTiles.pop_back()) missionTiles.back()->GetNode().Destroy();
    while (missionTiles.size() < missions.size()) {
        missionTiles.push_back(
            Instantiate(*scrollRectTransform, "Mission", dailyMissionTilePrefab).Get<UI_DailyMissionTile>());
    }
    for (int i = 0; i < Count(missions); ++i) {
        missionTiles[i]->Initialise(missions[i]);
        // Earlier sorting has moved the tiles about, so a new day puts them back in mission order;
        // on other refreshes they keep their places.
        if (newDay) missionTiles[i]->GetNode().SetSiblingIndex(i);
    }
}

// Each complete tile goes to the very top in turn, so the last of them ends up first: of tiles 1,
// 2 and 3 with 1 and 3 complete, the order becomes 3, 1, 2.
void UI_MissionsScreen::SortTiles() {
    for (const auto& tile : missionTiles) {
        if (tile->Claimed()) {
            tile->GetNode().MoveToFront();
        } else if (tile->Complete()) {
            tile->GetNode().SetSiblingIndex(0);
        }
    }
}

void UI_MissionsScreen::CountDown() {
    secondsRemaining -= Time::Delta();
    if (secondsRemaining <= 0.0f) {
        if (Day().CheckForNewMissions()) Refresh(true);
        // Read afresh whether or not the day turned, so that the countdown does not run on from
        // its own negative remainder.
        secondsRemaining = Day().GetSecondsRemaining();
    }
    const int second = TruncToInt(secondsRemaining);
    // The text is set only when the whole second changes, not on each frame.
    if (std::exchange(secondShown, second) == second) return;
    timerOnScreen->SetSubstituteValues(Global::TimeFormattedString(static_cast<float>(second)));
}

void UI_MissionsScreen::UpdateProgress() {
    Notifier::UpdateNotifiers();
    // Sets out from where the bar stands now, so that a claim made while it is still moving does
    // not throw it back.
    initialDisplayedTickets = displayedTickets;
    currentDisplayLerp = 0.0f;
    SortTiles();
}

void UI_MissionsScreen::MoveBar() {
    const float before = displayedTickets;
    // If the tickets have fallen below what is shown, both ends of the movement are the real count
    // and the bar drops at once instead of sliding down.
    if (displayedTickets > Tickets()) initialDisplayedTickets = Tickets();
    currentDisplayLerp += Time::Delta();
    // Exactly the tickets at the end, whatever rounding does on the way.
    displayedTickets = currentDisplayLerp >= timeToUpdatebar
                           ? Tickets()
                           : Lerp(initialDisplayedTickets, Tickets(), currentDisplayLerp / timeToUpdatebar);
    if (displayedTickets == before) return;
    UpdateBar();
    ClaimCompleteRewards();
}

void UI_MissionsScreen::UpdateBar() {
    fillBar->SetValue(InverseLerp(0.0f, static_cast<float>(Day().TotalNumberOfTickets()), displayedTickets));
    ticketCount->SetNumber(TruncToInt(displayedTickets));
}

// The threshold is a percentage of the day's tickets. With 130 tickets, a threshold of 25 makes
// 32.5, and taking off the remainder of 2.5 leaves 30.
int UI_MissionsScreen::GetTicketAmountForReward(const std::optional<TicketRewardItem>& reward) {
    if (!reward) return 0;
    const float share = static_cast<float>(reward->ticketUnlockThreshold) / Global::hundredPercent;
    const float amount = share * static_cast<float>(Day().TotalNumberOfTickets());
    return TruncToInt(amount - std::fmod(amount, ticketRounding));
}

void UI_MissionsScreen::ClaimCompleteRewards() {
    for (int paid = 0; paid < mostStepsAtOnce; ++paid) {
        // The reward is tested first, because a missing one counts as an amount of 0, which would
        // pass as reached.
        if (!nextReward || displayedTickets < static_cast<float>(GetTicketAmountForReward(nextReward))) return;
        ClaimReward();
    }
}

void UI_MissionsScreen::ClaimReward() {
    Rewards().ClaimTicketReward(nextReward);
    ReadNextReward();
}

void UI_MissionsScreen::ReadNextReward() {
    nextReward = Rewards().GetNextTicketReward();
    const std::vector<TicketRewardItem>& track = Rewards().GetTicketRewards();
    for (int step = 0; step < std::min(Count(stepTicks), Count(track)); ++step) {
        // With thresholds of 25, 50 and 75 and the second one next, only the first is ticked; with
        // no reward left, all are.
        stepTicks[step]->SetActive(!nextReward ||
                                   track[step].ticketUnlockThreshold < nextReward->ticketUnlockThreshold);
    }
}
