#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/sprite.h"

// The pictures that many screens share; see Global::globalIcons.
struct GlobalIcons {
    // Throws DataError when a list is short or names a file that is not there.
    static GlobalIcons Load(std::string_view path);

    std::vector<Sprite> currencyIcons;          // By Currency.
    std::vector<Sprite> chestIcons;             // By ChestTypes.
    std::vector<Sprite> rarityCardBackgrounds;  // By AnimalRarity.
    // By ChestTypes: the two halves of an open chest, between which its cards rise.
    std::vector<Sprite> rewardsChestIcons;
    std::vector<Sprite> rewardsChestBackIcons;
    std::vector<Sprite> rewardTypeIcons;      // By RewardTypes. No screen shows them yet.
    std::vector<Sprite> cardPackIcons;        // By CardPackTypes.
    std::vector<Sprite> rarityCardPackIcons;  // By AnimalRarity. No screen shows them yet.
    // From the store's smallest pack to its largest.
    std::vector<Sprite> coinPackIcons;
    std::vector<Sprite> gemPackIcons;
    Sprite bossSprite;
    Sprite comingSoonSprite;
    Sprite portalSprite;
};
