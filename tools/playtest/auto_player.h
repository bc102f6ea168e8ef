#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/widgets/widget_list.h"
#include "playtest/battle_record.h"
#include "playtest/set_up_hand.h"

class TestPhone;

// Plays the game as a sensible player would, by touch alone: follows the guidance, buys, merges, places, fights and
// collects what is free. Never pays money or asks for an advert. It remembers next to nothing, and decides each step
// from what is on the screen, so it can take over wherever the game has been left.
class AutoPlayer {
public:
    // Whether it goes on buying and merging once the guidance is over.
    enum class Style { Sensible, Idle };

    explicit AutoPlayer(TestPhone& phone, Style style = Style::Sensible) : phone(phone), hand(phone), style(style) {}

    // Both end on the menu, or on the set-up while there is no menu yet, and throw a PlaytestError when stuck.
    void PlayUntil(int levelIndex);
    // Uses up the tries of an open track.
    void PlayChallenge(ChallengeLevel track);

    const std::vector<BattleRecord>& Battles() const { return battles; }

    Action onGlance = [] {};  // Before each of its decisions.

private:
    // Finding its way (auto_player.cpp)
    void Play();
    std::optional<int> CampaignLevelWonThisRound() const;  // The level that this round's last battle won, if it did.
    bool HasArrived() const;
    void CheckProgress() const;
    bool ClearTheWay();
    bool AnswerPopup();
    void UseScreen();
    bool RunErrand();
    void ChooseChallenge();
    void StayAway();
    void Fight();
    bool TapAny(std::initializer_list<std::string_view> controls);
    bool ScrollToFind(const std::function<bool(const WidgetList::Control&)>& wanted);

    // Before a battle (auto_player_set_up.cpp)
    void BeginRound();
    void Prepare();
    bool Shops() const;
    bool WantsCard() const;
    bool BuyCard();
    bool ChooseLuckyBoost();
    bool Merge();
    bool Arrange();
    bool MakeRoom();
    bool OpenStable();

    TestPhone& phone;
    SetUpHand hand;
    Style style;

    int goalLevel = 0;
    ChallengeLevel goalTrack = ChallengeLevel::None;

    std::vector<BattleRecord> battles;
    std::ptrdiff_t battlesBeforeRound = 0;  // Fought before this call to play.
    int lossesInARow = 0;
    int battlesSinceAway = 0;
    double lastBattleSeconds = 0.0;

    // Until the next battle. Each keeps it from trying for ever what the game refuses.
    int gesturesLeft = 0;
    bool hasSeenBoost = false;
    std::optional<int> cardsBeforeShopping;
};
