/*
 * Turns a level's place in the campaign into what its node shows. SetNotifier has to run before
 * Initialise, which hides the emblem again on a won level.
 */
#include "screens/menu/ui_progress_node.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

void UI_ProgressNode::SetNotifier(const Sprite& sprite) const {
    notifierIcon->sprite = sprite;
    notifierIcon->GetNode().SetActive(static_cast<bool>(sprite));
}

void UI_ProgressNode::Initialise(int levelIndex, int currentLevelIndex, bool isBoss, bool hasReward) const {
    const bool isAhead = levelIndex > currentLevelIndex;
    completeContainer->SetActive(levelIndex < currentLevelIndex);
    currentContainer->SetActive(levelIndex == currentLevelIndex);
    // A boss outranks a reward: a level ahead with both shows the boss container alone.
    bossContainer->SetActive(isAhead && isBoss);
    rewardContainer->SetActive(isAhead && !isBoss && hasReward);
    lockedContainer->SetActive(isAhead && !isBoss && !hasReward);
    notifierIcon->GetNode().SetActive(notifierIcon->sprite && levelIndex >= currentLevelIndex);
    // Indexes count from zero, so index 4 reads as level 5.
    text->SetNumber(levelIndex + 1).SetColor(isAhead ? lockedTextColour : normalTextColour);
}
