#pragma once

#include <vector>

#include "army/chest_types.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class UI_AnimalTileCollection;
class UILocLabelBase;

// Opens the last chest that the player gained and raises its cards, one to a tap. The units are theirs already.
class UI_RewardScreen final : public Component {
public:
    Ref<UILocLabelBase> headerText;
    Ref<Node> claimButton;
    Ref<Node> skipButton;
    Ref<Image> closedChestImage;
    Ref<Image> chestImage;
    Ref<Image> chestImageBack;
    Ref<UI_AnimalTileCollection> animalTile;
    Ref<Animator> ac;

    void WhenEnabled();
    void Tap();
    void OpenChest();
    void Skip();

    // The animation calls these.
    void UpdateCard();
    void PlayChestSound();
    void PlayNewCardSound();

private:
    void OnFirstFrame() override;

    std::vector<int> ids;
    ChestTypes type{};
    int currentIndex = 0;
    int rank = 1;
    bool firstCard = false;  // It rises to the sound of the chest.
};
