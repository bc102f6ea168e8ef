#pragma once

#include "army/levels/challenge_level.h"
#include "engine/scene/component.h"

class Button;
class ChallengeInfo;
class Image;
class Label;
class RewardedAdHandler;
class UILocLabelBase;

// One track on the challenge screen: its next level and what that pays, the tries left, and the time until they return.
class ChallengeTile final : public Component {
public:
    void SetUp(ChallengeInfo& challenge);
    void Refresh();
    void UpdateEnergy();
    ChallengeLevel CurrentChallenge() const;

    // Plays the next level; for an advert, once the tries are used up. The try is spent when the battle starts.
    void AttackButton();
    void PlayLevel();

    Ref<Image> backgroundImage;
    Ref<UILocLabelBase> title;
    Ref<UILocLabelBase> refreshIn;
    Ref<Node> lockedContainer;
    Ref<UILocLabelBase> unlocksAt;

    Ref<Node> coinRewardParent;
    Ref<Node> gemRewardParent;
    Ref<Label> coinReward;
    Ref<Label> gemReward;

    Ref<Node> energyContainer;
    Ref<Node> energyIcon;
    Ref<UILocLabelBase> energyCounterLoc;
    Ref<Button> buttonComponent;
    Ref<RewardedAdHandler> adHandler;
    // The button's two faces, each with its own level counter.
    Ref<Node> buttonEnergy;
    Ref<Node> buttonAd;
    Ref<Label> levelCounter;
    Ref<Label> levelCounterAd;

private:
    void OnFrame() override;

    int SecondsUntilRefresh() const;
    void ShowLevel() const;
    void ShowCountdown();

    Ref<ChallengeInfo> currentChallenge;
    int secondsShown = 0;
};

// The tile's template.
void BuildChallengeTile(Node& node);
