#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;
class Image;
class Label;
class UI_AnimalTileCollection;
class UILocLabelBase;
class UnitPreview;
struct UnitData;

// Presents a kind that has just been unlocked: its figure, its era, and its place among the kinds before and to come.
class UI_NewAnimalUnlock final : public Component {
public:
    Ref<UILocLabelBase> animalName;
    Ref<UILocLabelBase> animalDescription;
    Ref<Image> animalPortrait;
    std::vector<Ref<Node>> rarityBacking;
    Ref<UILocLabelBase> rarityText;
    // The new kind takes the middle one.
    std::vector<Ref<UI_AnimalTileCollection>> unitTiles;
    std::vector<Ref<Node>> unitContent;
    Ref<Animator> timelineAnimator;
    Ref<Label> yearText;
    Ref<UILocLabelBase> ageText;
    Ref<Image> ageIcon;
    Ref<Image> previewImage;

    void Initialise(const UnitData& newAnimal);
    void SetCards(const UnitData& newUnit);
    // Also lets the first-time guidance go on.
    void ClosePanel();
    void PlayNewCardSound();
    void WhenDisabled();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<UnitPreview> preview;
};
