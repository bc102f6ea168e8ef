#pragma once

#include <utility>
#include <vector>

#include "army/levels/level.h"
#include "engine/scene/component.h"

class Animator;
class Label;
class Slider;
class UILocLabelBase;
struct UnitData;

// What is shown over a battle: who is left on each side and the coins won so far, or else the boss's health.
class UI_HUD final : public Component {
public:
    struct ArmyCounter {
        Ref<Label> text;
        Ref<Animator> animator;
        int shown = 0;
    };

    Ref<UILocLabelBase> levelTitle;

    Ref<Node> unitCountGO;
    ArmyCounter playerCount;
    ArmyCounter enemyCount;
    Ref<Node> coinsGO;
    Ref<Label> coins;
    Ref<Animator> coinsAnim;

    Ref<Node> bossInfoGO;
    Ref<UILocLabelBase> bossName;
    Ref<Label> bossHealth;
    Ref<Slider> bossHealthSlider;
    Ref<Animator> bossHealthAnimator;
    std::vector<Ref<Animator>> milestoneAnimators;  // One for each part of the boss's health that pays.

    void UpdateCoins() const;
    void UpdateUnitNumbers();

    void EnableBossInfo(const std::vector<std::pair<const UnitData*, int>>& bosses);  // Kinds and ranks.
    void UpdateBossHealth(float amount, float total);
    void PlayMilestoneAnimation(int milestone) const;
    void ResetMilestones();

    static void Pause();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppFocus(bool focused) override;
    void WhenEnabled();
    bool IsBossLevel() const { return currentLevel && currentLevel->hasBoss; }

    LevelPtr currentLevel;
    float currentBossHealthVal = 1.0f;
};
