/*
 * Turns a JSON file into a container of levels, checking the data as it goes. Load reads the
 * file's shared settings and hands each entry to ReadLevel, which reads the grid first, then the
 * army drawn on it, then the rewards. The army decides whether the level has a boss, so the boss's
 * name can be checked only afterwards. Bad data is reported through Fail on the piece of data
 * concerned, and the finished levels are shared as const.
 */
#include "army/levels/level_container.h"
#include "core/global.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "ui/localisation/loc_ids.h"

namespace {

// A tile of an army's picture: a letter of the legend, then a rank or "!" for a boss.
UnitLoccationContainer ReadPlacement(const std::string& tile, const Data& row, const Data& legend) {
    // ReadArmy has already removed empty tiles, for which substr(1) would throw. With a letter
    // \"a\" in the legend, \"a3\" is that kind at rank 3, and \"a!\" is a boss at
    // Global::bossRank.
    const std::string letter = tile.substr(0, 1);
    const bool isBoss = tile.substr(1) == "!";
    // Text that is no number becomes rank 0, which the range check below turns down.
    const int rank = isBoss ? Global::bossRank : ParseInt(tile.substr(1)).value_or(0);
    if (!legend.Has(letter) || rank < 1 || rank > Global::maxRank) {
        row.Fail(fmt::format("\"{}\" is not a letter of the legend followed by a rank", tile));
    }
    return {.unitID = ToInt(legend[letter].As<Animals>()), .unitRank = rank, .isBoss = isBoss};
}

void ReadArmy(Level& level, const Data& picture, const Data& legend) {
    // The picture may have fewer rows than the grid, which leaves the remaining rows empty, but
    // each row that is there must fill all columns.
    if (picture.Size() > level.levelGridSize.y) picture.Fail("more rows than the grid has");
    for (int row = 0; row < picture.Size(); ++row) {
        auto tiles = Split(picture[row].As<std::string>(), ' ');
        // Extra spaces that line up the columns split into empty strings, which would otherwise
        // count as tiles.
        std::erase(tiles, "");
        if (Count(tiles) != level.levelGridSize.x) picture[row].Fail("expected a tile for each column of the grid");
        for (int column = 0; column < Count(tiles); ++column) {
            // Both marks take up a column without placing a unit. In \"a3 .. b!\" the units stand
            // in columns 0 and 2.
            if (tiles[column] == ".." || tiles[column] == "++") continue;
            auto& unit = level.levelUnits.emplace_back(ReadPlacement(tiles[column], picture[row], legend));
            unit.pivotTile = {column, row};
            level.hasBoss |= unit.isBoss;
        }
    }
}

void ReadRewards(Level& level, const Data& entry) {
    level.baseCoinReward = entry["coins"].As<int>();
    level.currencyRewards[ToInt(Currency::Coins)] = entry.Get("bonusCoins", 0);
    level.currencyRewards[ToInt(Currency::Gems)] = entry.Get("gems", 0);
    // A chest type listed twice counts twice.
    for (const Data& chest : entry.Items("chests")) ++level.chestRewards.at(ToInt(chest.As<ChestTypes>()));
    level.unlocksAnimal = entry.Has("unlocks");
    level.animalUnlockable = entry.Get("unlocks", Animals{});
    // Plain coins and bonus coins do not make a level advertise its rewards.
    level.advertiseRewards = entry.Has("gems") || entry.Has("chests") || level.unlocksAnimal;
}

Level ReadLevel(const Data& entry, const Data& file) {
    entry.AllowOnly(
        {"grid", "army", "boss", "health", "damage", "warp", "coins", "bonusCoins", "gems", "chests", "unlocks"});
    Level level;
    level.challengeLevel = file.Get("challenge", ChallengeLevel::None);
    level.gridDistanceFromPlayer = file.Get("gridDistance", 0.0f);
    // A level's own grid takes precedence over the one shared by the file. It must be read before
    // the army, which is measured against it.
    level.levelGridSize = (entry.Has("grid") ? entry : file)["grid"].As<Vec2i>();
    ReadArmy(level, entry["army"], file["legend"]);
    // hasBoss was set by the army's tiles, so this catches a name without a tile as well as a tile
    // without a name.
    if (level.hasBoss != entry.Has("boss")) entry.Fail("a boss needs both a name and a tile marked \"!\"");
    level.bossName = entry.Get("boss", LocIDs::None);
    level.healthMultiplier = entry.Get("health", 1.0f);
    level.damageMultiplier = entry.Get("damage", 1.0f);
    if (entry.Has("warp")) {
        const Data warp = entry["warp"];
        level.overrideLevelPrefab = {warp["field"].As<std::string>(), warp["menu"].As<std::string>(),
                                     warp["era"].As<Areas>()};
    }
    ReadRewards(level, entry);
    return level;
}

}  // namespace

LevelContainerPtr LevelContainer::Load(std::string_view path, int positionInCampaign) {
    const Data file = Data::Load(fmt::format("{}.json", path));
    file.AllowOnly({"name", "firstLevel", "challenge", "gridDistance", "grid", "legend", "levels"});
    auto container = std::make_shared<LevelContainer>();
    container->levelName = file["name"].As<LocIDs>();
    container->CurrentIndex = positionInCampaign;
    for (const Data& entry : file["levels"].Items()) {
        Level level = ReadLevel(entry, file);
        // The index is taken before the level is added: with firstLevel 10, the third entry sees 2
        // levels and becomes 12. Indexes in a container therefore have no gaps.
        level.levelIndex = file.Get("firstLevel", 0) + container->NumberOfLevels();
        container->levels.push_back(std::make_shared<Level>(std::move(level)));
    }
    // LevelManager takes levels.front() of a loaded container without asking whether there is one.
    if (container->levels.empty()) file["levels"].Fail("expected at least one level");
    return container;
}
