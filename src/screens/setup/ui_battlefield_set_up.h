#pragma once

#include <string_view>

#include "army/catalogue/animal_rarity.h"
#include "army/currency.h"
#include "army/levels/level.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

class Animator;
class Label;
class ScrollView;
class Slider;
class UILocLabelBase;
class UnitPrefabContainer;
struct UnitData;

// The screen on which the army is bought, merged and placed before a battle, and on which a new player is taught to.
// Dragging is the InputManager's, and the stable's list is the UI_AnimalTileManager's.
class UI_BattlefieldSetUp final : public Component {
public:
    static constexpr std::string_view seenBuyingKey = "Has_Seen_Buying_FTUE";
    static constexpr std::string_view seenMergingKey = "Has_Seen_Merging_FTUE";

    void StartBattle();
    void ReturnToMenu();
    void AndroidBackButton();
    void UpdateUnitNumbers() const;
    void ShowHideAnimalPanel() const;

    // Cards. The callers of the last two have made sure that the player can pay.
    void GetAnimalCard();
    void RerollAnimalCard(bool fromAd);
    const UnitData& GetLuckyBoostCard(AnimalRarity rarity, CurrencyAndType price);

    // The stable
    static int StableCapacity();
    static bool StableIsFull();
    void ShowHideBarracks();
    void UpdateBarracksCount() const;
    void UpdateStableSize() const;
    void UpdateMergeAllButton();
    void MergeAllAnimals();
    void ClearGrid();
    void ShowExpandStablePopup();
    void ShowExpandStablePopupFull();
    void ToggleSellButton(bool shown) const;
    void CheckForMergeableCards(const UnitPrefabContainer& held) const;
    // Around the removal of a card, so that those above it stay where they are.
    void SaveScrollRectValue();
    void RestoreScrollRectValue() const;

    // Guidance
    bool SeenBuyingFTUE() const { return seenBuyingFTUE; }
    bool SeenMergingFTUE() const { return seenMergingFTUE; }
    bool FtueActive() const;
    void CheckIfShouldPlayMergeFTUE() const;
    void DismissFTUE();
    void DismissMergeFTUE();
    void UpdateFTUEProperties();

    // The heading
    Ref<Node> backButton;
    Ref<UILocLabelBase> levelText;
    Ref<Node> unitsUI;
    Ref<Label> playerCount;
    Ref<Label> enemyCount;
    Ref<Node> bossUI;
    Ref<UILocLabelBase> bossName;
    Ref<Animator> bossTitleAnimator;

    // The bottom bar
    Ref<Node> bottomPanel;
    Ref<Node> barracksButton;
    Ref<Node> barracksNotifier;
    Ref<Label> barracksCountMain;
    Ref<Node> cardButton;
    Ref<Node> cardNotifier;
    Ref<Label> cardButtonCost;
    Ref<Animator> buyCardButton;
    Color baseTextColour;
    Color notEnoughCoinsColour;
    Ref<Node> luckyBoostButton;
    Ref<Node> progressSliderRootObject;
    Ref<Slider> progressSlider;
    Ref<UILocLabelBase> progressText;

    // The open stable
    Ref<Node> barracks;
    Ref<Node> animalsPanel;
    Ref<Label> barracksCountInBarracks;
    Ref<ScrollView> barracksScrollRect;
    Ref<Animator> mergeAllAnim;
    Ref<Node> sellButton;

    Ref<Node> ftue;  // Leaves only the card button to press.
    Ref<Animator> ftueAnim;
    Ref<Node> ftueHand;

private:
    void OnCreate() override { UpdateFTUEProperties(); }
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void WhenEnabled();
    void WhenDisabled();
    void ShowLevel() const;
    bool TakesOrders() const;
    static void RequestBanner();

    void UpdateCardButton() const;
    void UpdateLuckyBoostProgress() const;
    void ReportCard(std::string_view event, int price, std::string_view suffix = {}) const;
    void PresentCard(const UnitData& unit, int rank);
    void ShowExpansionOffer(LocIDs title, LocIDs refusal, const Action& onRefusal);
    bool AttemptSlotPurchase() const;

    void ShowGuidance();
    void StartBuyingFTUE() const;

    LevelPtr currentLevel;
    bool seenBuyingFTUE = false;
    bool seenMergingFTUE = false;
    bool mergeAllAvailable = false;
    float cachedScrollOffset = 0.0f;
};
