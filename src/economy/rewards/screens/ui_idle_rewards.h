#pragma once

#include "engine/scene/component.h"

class Label;
class UILocLabelBase;

// What the idle chest holds and how fast it fills. A full chest's coins can be tripled for an advert.
class UI_IdleRewards final : public Component {
public:
    Ref<UILocLabelBase> coinsRate;
    Ref<Label> coinsAmount;
    Ref<UILocLabelBase> gemsRate;
    Ref<Label> gemsAmount;
    Ref<Node> gemsParent;
    Ref<Node> threeTimesRewardButton;
    Ref<Node> closeButton;

    void WhenEnabled();
    void TripleRewards();
    void ClaimRewards();
    void ClaimRewardsHeadless();
    // Leaves the chest as it is, unless that would waste an advert.
    void Dismiss();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAdvertWatched();

    int previousMinute = 0;
    bool hasSeenVideoAd = false;
    bool hasOpenedAtMaxCapacity = false;
};
