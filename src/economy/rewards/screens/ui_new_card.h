#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Image;
class Label;
class Slider;
class UI_AnimalTileCollection;
class UILocLabelBase;
struct UnitData;

// Turns over a single card that the player has gained and, if it was bought, tempts them with the next. The set-up
// screen does the drawing and the paying.
class UI_NewCard final : public Component {
public:
    Ref<UI_AnimalTileCollection> animalTile;
    Ref<Image> cardBack;
    Ref<Animator> animator;

    Ref<Button> buyAnotherButton;
    Ref<Label> cardCost;
    Ref<Animator> cardButtonAnim;
    Ref<Node> cardButtonActive;
    Ref<Node> cardButtonInactive;

    // The lucky boost and the rerolls, which come later in the campaign.
    Ref<Animator> progressAnimator;
    Ref<Slider> progressSlider;
    Ref<Slider> buttonSlider;
    Ref<UILocLabelBase> progressText;
    Ref<Button> luckyFindButton;
    Ref<Label> rerollCost;
    float progressLerpSpeed = 1.0f;

    void UpdateCurrentAnimal(const UnitData& unit, bool showBuyAnother, int armyID, int rank);
    void UpdateInfo();
    void UpdateCardButton();

    void BuyAnother();
    void RerollWithGems() { Reroll(false); }
    void ShowRerollAd();
    void Reroll(bool fromAd);
    void ClosePanel();

    void PlayAnimalSound() const;
    void PlayNewCardSound() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void WhenEnabled();
    void WhenDisabled();

    const UnitData* currentAnimal = nullptr;
    int currentRank = 1;
};
