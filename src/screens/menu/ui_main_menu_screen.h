#pragma once

#include <array>

#include "army/chest_types.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;
class MenuChest;
class Slider;
class UILocLabelBase;
enum class ChestOpenType;

// The hub that the player returns to between battles. Each time they do, it saves, refreshes its widgets and brings up
// whatever has been waiting for them.
class UI_MainMenuScreen final : public Component {
public:
    Ref<UILocLabelBase> levelText;
    Ref<Node> leaderboardButton;
    std::array<Ref<MenuChest>, 2> chests;  // By ChestTypes.
    Ref<Node> ftuePanel;
    Ref<Animator> ftueAnimator;

    Ref<Node> idleFilling;
    Ref<Node> idleFull;
    Ref<Slider> idleSlider;
    Ref<Animator> idleAnimator;

    Ref<Node> SpinWheelActive;
    Ref<Node> SpinWheelInactive;
    Ref<Label> spinTimeText;

    Ref<Node> begginnerPack;
    Ref<Node> saleButton;
    Ref<UILocLabelBase> saleButtonTimer;
    Ref<Node> FppBundleButton;
    Ref<Image> FppBundleImage;
    Ref<Label> fppTimer;
    Ref<Node> premiumPackBundle;
    Ref<UILocLabelBase> premiumPackTimer;
    Ref<Animator> premiumPackAnimator;

    // Coming and going (ui_main_menu_screen.cpp)

    void WhenEnabled();
    static void WhenDisabled();
    void UpdateIdle();
    void ToggleIdleAnimator() const;
    void SetSpinWheelActive(bool active) const;

    static void GoToBattleground();
    static void GoToStore();
    static void OpenLeaderboards();
    void AndroidBackButton() const;
    static void OpenNewVersionPopup();
    Routine OpenAdWarningAfterDelay();

    // The game saves by itself, and the progress strip is the stage select's.
    void OpenSaveSystem() {}
    void OpenLoadSystem() {}
    void UpdateProgressNodes(bool /*debug*/) {}

    // Chests (ui_main_menu_screen_chests.cpp)

    static bool SeenChestFTUE();
    void UpdateChestUI() const;
    void OpenChestUI(ChestTypes type) { OpenChest(type); }
    // Opens a chest that is ready, and offers to end the wait for one that is not. False when there is none.
    bool OpenChest(ChestTypes type);
    static void GetChestRewards(ChestTypes type, ChestOpenType openType);

    // Offers (ui_main_menu_screen_offers.cpp)

    void CheckIAPPopups();
    void RefreshFppBundleButton() const;
    void RefeshFppBundleTimer() const;
    // Shows the bundle that the menu is about to offer on its button before the menu first opens, hidden, so that its
    // picture is painted while the title is up. The menu's entry chooses the offer and sets the button as it opens.
    void BuildBundleButtonAhead() const;
    static void FppBundleButtonOnClick();
    static void OpenFppBundlePopup();
    static void OpenBeginnerPackPopup();
    static void OpenPremiumPackPopup();
    static void OpenSalePopup();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    // After the bars, which the chest guidance overrules.
    int FirstFramePriority() const override { return -1; }

    void RefreshWidgets();
    void ShowPrompts();
    void TickIdleChest();
    void TickSpinWheel() const;

    static bool ChestGuidanceIsDue();
    void StartChestGuidance() const;
    void FinishChestGuidance() const;
    void OfferChestSkip(ChestTypes type);
    void OnChestAdWatched(ChestTypes type);

    void RefreshOfferButtons() const;
    static void AnnounceSale();
    void TickOffers();

    bool idleTiming = false;
    int previousMinute = 0;
    float premiumPackBounceTimer = 0.0f;
};
