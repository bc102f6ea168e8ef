/*
 * Turns one JSON entry into a UnitData record. ReadUnitData reads what identifies the kind, then
 * hands the half-filled record to helpers for the economy, the presentation and the perk, and last
 * reads the boss's fields if there are any. The entry and its perk each list the keys they accept,
 * so a new field has to be added to that list as well as read.
 */
#include "army/catalogue/catalogue_file.h"

#include "core/global.h"
#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "ui/localisation/loc_ids.h"

namespace {

void ReadEconomy(UnitData& unit, const Data& kind, const Data& rarity) {
    // The presence of the key decides, not its value: even a level of 0 makes the kind one of the
    // campaign's.
    const bool byProgress = kind.Has("unlockedAt");
    unit.unlockCondition = byProgress ? AnimalUnlockConditions::Progression : AnimalUnlockConditions::CardPacks;
    unit.unlockDescription =
        byProgress ? LocIDs::Animal_Unlock_Description_At_Level : LocIDs::Animal_Unlock_Description_Card_Packs;
    unit.levelUnlockedAt = kind.Get("unlockedAt", 0);
    unit.relativeProbability = rarity["drawWeight"].As<int>();

    const Data prices = rarity["sellPrices"];
    // Prices are looked up by rank minus 1, so a short list would leave the top ranks without one.
    if (prices.Size() != Global::maxRank) prices.Fail("expected a price for every rank");
    for (const int price : prices.List<int>()) unit.sellRewards.push_back({price, rarity["sellsFor"].As<Currency>()});
}

void ReadPresentation(UnitData& unit, const Data& kind) {
    const std::string name = EnumName(unit.animalEnum);
    unit.animalName = kind["name"].As<LocIDs>();
    unit.animalDescription = kind["description"].As<LocIDs>();
    unit.animalStoreDescription = kind["storeLine"].As<LocIDs>();
    unit.portrait = name;
    unit.infoBackground = fmt::format("icons/card_background_{}.svg", ToLowerAscii(EnumName(unit.rarity)));
    unit.animalSound = "Voice_" + name;
    unit.previewSize = kind["preview"].As<UnitData::PreviewSize>();
    unit.isPreviewTilted = kind.Get("previewTilted", false);
    unit.isNew = kind.Get("new", false);
}

void ReadPerk(UnitData& unit, const Data& perk) {
    perk.AllowOnly({"name", "description", "icon", "rank", "comingSoon"});
    unit.perkName = perk["name"].As<LocIDs>();
    unit.perkDescription = perk["description"].As<LocIDs>();
    unit.perkIcon = fmt::format("icons/{}.svg", perk["icon"].As<std::string>());
    unit.rankPerkUnlockedAt = perk["rank"].As<int>();
    unit.perkComingSoon = perk.Get("comingSoon", false);
}

}  // namespace

UnitData ReadUnitData(const Data& kind, const Data& rarities) {
    kind.AllowOnly({"kind", "rarity", "eras", "type", "weight", "unlockedAt", "preview", "previewTilted", "new", "name",
                    "description", "storeLine", "perk", "boss"});
    UnitData unit;
    unit.animalEnum = kind["kind"].As<Animals>();
    unit.id = ToInt(unit.animalEnum);
    unit.rarity = kind["rarity"].As<AnimalRarity>();
    // The flags are joined, so a kind may belong to several eras.
    for (const AreasFlags era : kind["eras"].List<AreasFlags>()) unit.areas = unit.areas | era;
    unit.animalType = kind["type"].As<UnitTypes>();
    unit.weight = kind["weight"].As<UnitWeights>();

    // The rarity picks the shared economy entry and names the card background, and animalEnum
    // names the portrait and the voice, so both must be set by now.
    ReadEconomy(unit, kind, rarities[EnumName(unit.rarity)]);
    ReadPresentation(unit, kind);
    ReadPerk(unit, kind["perk"]);
    unit.canBeBoss = kind.Has("boss");
    if (unit.canBeBoss) {
        unit.bossSizeMultiplier = kind["boss"]["size"].As<float>();
        unit.bossNames = kind["boss"]["names"].List<LocIDs>();
    }
    return unit;
}
