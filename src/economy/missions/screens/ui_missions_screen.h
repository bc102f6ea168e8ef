#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "army/ticket_reward_item.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UI_DailyMissionTile;
class UILocLabelBase;

// The day's missions, and the track that their tickets fill. A step of the track is paid as the bar passes it, or when
// the screen closes.
class UI_MissionsScreen final : public Component {
public:
    std::function<void(Node&)> dailyMissionTilePrefab;
    Ref<Node> scrollRectTransform;
    Ref<UILocLabelBase> timerOnScreen;
    Ref<Slider> fillBar;
    float timeToUpdatebar = 1.0f;
    Ref<Label> ticketCount;
    // By step of the track.
    std::vector<Ref<Label>> ticketTexts;
    std::vector<Ref<Node>> stepTicks;

    void WhenEnabled();
    void WhenDisabled();
    // Makes the tiles of the day's missions before the screen first opens, hidden, so that their pictures can be
    // painted while the player is elsewhere. It turns no day and marks nothing seen: opening the screen still does.
    void BuildAhead();
    // After a claim: sets the bar moving.
    void UpdateProgress();
    void UpdateBar();
    // Those to claim first, those claimed last.
    void SortTiles();

    // Rounded down to a multiple of five.
    static int GetTicketAmountForReward(const std::optional<TicketRewardItem>& reward);
    void ClaimCompleteRewards();
    void ClaimReward();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;

    void Refresh(bool newDay);
    void ShowTrack();
    void RefreshTiles(bool newDay);
    void ReadNextReward();
    void MoveBar();
    void CountDown();

    std::vector<Ref<UI_DailyMissionTile>> missionTiles;
    std::optional<TicketRewardItem> nextReward;
    float secondsRemaining = 0.0f;
    int secondShown = -1;
    float displayedTickets = 0.0f;
    float initialDisplayedTickets = 0.0f;
    float currentDisplayLerp = 0.0f;
};
