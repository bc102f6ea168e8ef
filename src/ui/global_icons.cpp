/*
 * Loads the shared icons from a JSON file that lists them by name. Each name is turned into a path
 * and checked, so a missing picture stops the load rather than turning up later on a screen. Lists
 * that are indexed by an enum must have at least one entry for each of its values.
 */
#include "ui/global_icons.h"

#include "army/card_pack_types.h"
#include "army/catalogue/animal_rarity.h"
#include "army/chest_types.h"
#include "army/currency.h"
#include "economy/rewards/reward_types.h"
#include "engine/base/data.h"

namespace {

Sprite ReadIcon(const Data& name) {
    // The name "coin" becomes "icons/coin.svg".
    const std::string path = fmt::format("icons/{}.svg", name.As<std::string>());
    if (!Assets::Find(path)) name.Fail("there is no " + path);
    return path;
}

// The count is a minimum: longer lists pass, and the default of 1 only rules out an empty one.
std::vector<Sprite> ReadIcons(const Data& names, int leastCount = 1) {
    if (names.Size() < leastCount) names.Fail(fmt::format("expected {} icons", leastCount));
    std::vector<Sprite> icons;
    for (const Data& name : names.Items()) icons.push_back(ReadIcon(name));
    return icons;
}

}  // namespace

GlobalIcons GlobalIcons::Load(std::string_view path) {
    // The path comes without its extension, which is added here.
    const Data file = Data::Load(fmt::format("{}.json", path));
    // Designated initialisers must keep the order in which GlobalIcons declares its fields, so a
    // new field goes in the same place in both. The coin and gem packs have no enum to match and
    // need just one icon.
    return {
        .currencyIcons = ReadIcons(file["currencyIcons"], EnumCount<Currency>()),
        .chestIcons = ReadIcons(file["chestIcons"], EnumCount<ChestTypes>()),
        .rarityCardBackgrounds = ReadIcons(file["rarityCardBackgrounds"], EnumCount<AnimalRarity>()),
        .rewardsChestIcons = ReadIcons(file["rewardsChestIcons"], EnumCount<ChestTypes>()),
        .rewardsChestBackIcons = ReadIcons(file["rewardsChestBackIcons"], EnumCount<ChestTypes>()),
        .rewardTypeIcons = ReadIcons(file["rewardTypeIcons"], EnumCount<RewardTypes>()),
        .cardPackIcons = ReadIcons(file["cardPackIcons"], EnumCount<CardPackTypes>()),
        .rarityCardPackIcons = ReadIcons(file["rarityCardPackIcons"], EnumCount<AnimalRarity>()),
        .coinPackIcons = ReadIcons(file["coinPackIcons"]),
        .gemPackIcons = ReadIcons(file["gemPackIcons"]),
        .bossSprite = ReadIcon(file["bossSprite"]),
        .comingSoonSprite = ReadIcon(file["comingSoonSprite"]),
        .portalSprite = ReadIcon(file["portalSprite"]),
    };
}
