#pragma once

#include <optional>

#include "economy/rewards/rewards_manager.h"

class Animator;
class Image;
class Label;
class UI_AnimalTileCollection;

// Tears open the packs that the player has gained and deals their cards, one to a tap. The units are theirs already.
class UI_OpeningPack final : public Component {
public:
    Ref<Image> packImage;
    Ref<Label> cardCount;
    Ref<UI_AnimalTileCollection> animalTile;
    Ref<Animator> ac;

    void WhenEnabled();
    void Tap();
    void Skip();
    void OpenPack();

    // The animation calls these: when a card appears, and when one has gone.
    void UpdateCard();
    void PlayNewCardSound() const;
    void CloseScreen();

    std::optional<int> GetCurrentUnit() const;
    void UpdateInfo(int animalID);
    bool TryIncrementCard();
    bool TryIncrementPack();  // Passes over empty ones.

private:
    void OnFirstFrame() override;

    void PresentPack();
    void ShowCount();

    std::vector<RewardsManager::OpenedPack> packs;
    int currentPackIndex = 0;
    int currentCardIndex = 0;
    bool newPack = false;
    int totalCards = 0;
};
