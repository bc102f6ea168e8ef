/*
 * Holds the widgets of the details page, which must be wired before Fill, and the kind and rank on
 * view, which Fill sets and the other methods read.
 */
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Image;
class Label;
class StarsContainer;
class Turntable;
class UILocLabelBase;
class UI_AnimalInfoContainer;
struct UnitData;

// The page of one kind of unit: its figure, its stats and its special, at whichever rank the player leafs to.
class UI_AnimalInfoPanel final : public Component {
public:
    Ref<UI_AnimalInfoContainer> animalInfoContainer;
    Ref<UILocLabelBase> name;
    Ref<UILocLabelBase> description;
    // Indexed by the rarity's number.
    std::vector<Ref<Node>> rarityBacking;
    Ref<UILocLabelBase> rarityText;
    Ref<Image> background;
    Ref<UILocLabelBase> getInText;
    // Owns the figure on show; the preview methods below pass straight to it.
    Ref<Turntable> turntable;

    Ref<Label> health;
    Ref<Label> attack;
    Ref<Label> attackSpeed;
    Ref<Label> moveSpeed;
    Ref<StarsContainer> rankStars;
    Ref<Node> levelLeftButton;
    Ref<Node> levelRightButton;
    Ref<UILocLabelBase> levelLeftText;
    Ref<UILocLabelBase> levelRightText;

    Ref<UILocLabelBase> perkName;
    Ref<UILocLabelBase> perkDescription;
    Ref<Image> perkIcon;
    Ref<Node> perkLockIcon;
    Ref<StarsContainer> unlockAtStars;

    void Fill(int animalID, int animalRank);
    void UpdateInfo();
    // Adds dir to the rank; a result outside 1 to Global::maxRank changes nothing.
    void ChangeRank(int dir);
    void ReturnToCollection();

    void ShowPreviewAnimal();
    // Removes the figure but leaves the turntable's camera on.
    void HidePreviewAnimal();
    void TwistToyPreview(Vec3 inputDiff);

private:
    void FillPerk();

    // Null before the first Fill and after one with an unknown id.
    const UnitData* currentAnimal = nullptr;
    // Counts from 1.
    int currentRank = 1;
};
