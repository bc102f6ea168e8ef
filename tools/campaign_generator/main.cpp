// Writes the campaign's stages after the hand-made ones: the same seed always gives the same files, which are
// committed.
//
//     build/campaign-generator --seed 10 data
//
// An enemy army is a formation with an idea, of its era's kinds. Its strength follows a curve of unit worth, and the
// level's multipliers take it there from the ranks that the formation chose, so that changing a formation never
// changes how hard a level is. A boss's health follows the same curve, and its blow the bodies it will meet. The
// curve's numbers are the first thing to tune when the measurements say so.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "playtest/campaign_shape.h"
#include "playtest/scratch_game.h"
#include "playtest/unit_worth.h"
#include "ui/localisation/loc_ids.h"

namespace {

using campaign_shape::levelsPerEra;
using campaign_shape::levelsPerStage;
using campaign_shape::stages;

// ---- The numbers to tune ----

// What the measuring player (the soak's campaign) fields, by level: the worth of its grid at every 30th level from
// level 30. An enemy army is worth a share of it.
constexpr std::array playerWorth{5000.0f,  9700.0f,  14200.0f, 18900.0f, 24000.0f, 29700.0f,
                                 36500.0f, 44900.0f, 55500.0f, 66900.0f, 71000.0f, 76400.0f};
constexpr int levelsPerStep = 30;
// The share of it at each level of a stage: a breather at its start, then harder, with a dip before the boss.
constexpr std::array stageShape{0.61f, 0.64f, 0.66f, 0.68f, 0.69f, 0.7f, 0.67f, 0.69f, 0.7f, 1.8f};
// An era's first stage brings kinds that the player has not learnt to answer.
constexpr float newEraShare = 0.9f;
// How much each era's armies fight above or below their worth against the player's, as measured: the worth of
// late kinds says too little of how hard they are to beat.
constexpr std::array eraShare{1.045f, 0.965f, 1.02f, 1.17f, 1.28f, 1.42f};
// And its bosses' health on top of that: a boss's health is what makes it hard. Its blows fell a body each, every two
// seconds, so it stops the player only by outlasting an army of few bodies. The first two eras' armies are the
// smallest, so their bosses are the ones that may take a few tries; past the second era a boss that could stop an army
// would fight for minutes.
constexpr std::array bossEraShare{5.8f, 3.4f, 2.45f, 2.68f, 2.68f, 2.34f};
// The same for each stage of an era, from its first: the army grows through an era, and a boss that stops one of forty
// bodies takes over a minute and a half to do it, so the later bosses of an era are meant to fall at the first try.
constexpr std::array bossStageShare{1.1f, 0.93f, 0.85f, 0.74f, 0.67f, 0.66f};
// A boss that shoots is far harder to reach than its worth says.
constexpr float shootingBossShare = 0.55f;
// A boss's blow fells a unit of one body of a middling kind of its era at this many ranks above the level's usual rank,
// and no more: an ordinary body falls to one blow and a merged one takes two or three. A blow that felled any body at
// once would make each merge cost the player a body against a boss, and stop the player who merges well for many tries.
constexpr float bossBlowRanks = 1.75f;
// Enemy health against damage: more makes battles longer.
constexpr float healthPerDamage = 1.15f;

// What a win pays, growing as cards cost more.
constexpr float firstCoins = 170.0f;
constexpr float coinsGrowthPerLevel = 1.013f;
constexpr float bossCoins = 2.2f;

// How much more an enemy of these kinds is worth than its health and damage say, as the measured losses showed:
// reach, specials and flight that the worth leaves out. The others count as 1.
float WorthFactor(Animals kind) {
    using enum Animals;
    static const std::map<Animals, float> factors{
        {BlackOps, 1.95f},     {BiPlane, 1.5f},         {Cowboy, 1.5f},
        {AntiRiotSquad, 1.5f}, {SpartanArchers, 1.45f}, {Wasps, 1.4f},
        {SonofOgg, 1.4f},      {Saboteur, 1.35f},       {ResistanceFighters, 1.3f},
        {Tank, 1.3f},          {Moose, 1.3f},           {Platoon, 1.25f},
        {Blackbeard, 1.2f},    {Ballistas, 1.2f},       {KnightsTemplar, 1.2f},
        {Achilles, 1.15f},     {Alien, 1.15f},          {SpaceJet, 1.15f},
        {USMarine, 1.1f},      {SpartanArmy, 0.95f},    {VikingRaiders, 0.85f},
        {Snail, 0.85f},        {RomanEmperor, 0.85f},   {PersianSpearmen, 0.8f},
        {PirateCrew, 0.8f}};
    const auto factor = factors.find(kind);
    return factor == factors.end() ? 1.0f : factor->second;
}

// How much more often a boss of these kinds stops the player than its worth says, as the measured losses showed: the
// mammoth stuns all that stands around it, and the ballista does less as a boss than its worth as an enemy says. Their
// health is divided by it; the others count as 1.
float BossFactor(Animals kind) {
    using enum Animals;
    static const std::map<Animals, float> factors{{WoollyMammoth, 1.34f}, {Ballistas, 0.92f}};
    const auto factor = factors.find(kind);
    return factor == factors.end() ? 1.0f : factor->second;
}

// The enemy's usual rank at a level: the player meets its own ranks.
int BaseRank(int level) { return std::clamp(2 + level / 48, 1, Global::maxRank - 2); }

// Columns and rows of a stage's grid.
Vec2i GridOfStage(int stage) {
    static const std::vector<Vec2i> grids{{4, 4}, {5, 4}, {5, 5}, {5, 5}, {6, 5}, {6, 5}, {6, 5}, {6, 6}, {6, 6},
                                          {6, 6}, {6, 6}, {6, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 6},
                                          {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 8},
                                          {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}};
    return grids.at(stage);
}

// ---- The catalogue, as the generator sees it ----

struct Kind {
    Animals animal{};
    int id = 0;
    int era = 0;  // The earliest.
    AnimalRarity rarity{};
    UnitTypes type{};
    Vec2i footprint{1, 1};
    int bodies = 1;
    int unlockedAt = -1;  // None: from card packs.
    bool canBeBoss = false;
    std::vector<LocIDs> bossNames;
    char letter = '?';

    bool Shoots() const { return type != UnitTypes::Meelee; }
    bool Flies() const { return type == UnitTypes::Flying; }
    bool Large() const { return footprint.x * footprint.y > 1; }
};

std::vector<Kind> ReadCatalogue() {
    std::vector<Kind> kinds;
    std::set<char> letters;
    for (const UnitData& unit : MasterManager::AnimalsContainer().AllAnimals()) {
        Kind kind{.animal = unit.animalEnum, .id = unit.id, .rarity = unit.rarity, .type = unit.animalType};
        while (kind.era < EnumCount<Areas>() - 1 && !HasArea(unit.areas, static_cast<Areas>(kind.era))) ++kind.era;
        const UnitKind& body = UnitKind::Of(unit.id);
        kind.footprint = body.footprint;
        kind.bodies = body.BodyCount();
        if (unit.unlockCondition == AnimalUnlockConditions::Progression) kind.unlockedAt = unit.levelUnlockedAt;
        kind.canBeBoss = unit.canBeBoss;
        kind.bossNames = unit.bossNames;
        // A letter of its name that no other kind has: the first one, small or capital, then any.
        std::string name = EnumName(unit.animalEnum);
        for (const char c : name + ToLowerAscii(name) + "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") {
            if (std::isalpha(static_cast<unsigned char>(c)) && letters.insert(c).second) {
                kind.letter = c;
                break;
            }
        }
        kinds.push_back(kind);
    }
    return kinds;
}

// ---- An army on the enemy's grid ----

struct Placement {
    const Kind* kind;
    int rank;
    Vec2i corner;
    bool boss = false;
};

class Army {
public:
    explicit Army(Vec2i grid) : grid(grid), taken(grid.x * grid.y, false) {}

    bool Fits(const Kind& kind, Vec2i corner) const {
        if (corner.x < 0 || corner.y < 0 || corner.x + kind.footprint.x > grid.x ||
            corner.y + kind.footprint.y > grid.y)
            return false;
        for (int x = corner.x; x < corner.x + kind.footprint.x; ++x) {
            for (int y = corner.y; y < corner.y + kind.footprint.y; ++y)
                if (taken[y * grid.x + x]) return false;
        }
        return true;
    }

    bool Place(const Kind& kind, int rank, Vec2i corner, bool boss = false) {
        if (!Fits(kind, corner)) return false;
        for (int x = corner.x; x < corner.x + kind.footprint.x; ++x) {
            for (int y = corner.y; y < corner.y + kind.footprint.y; ++y) taken[y * grid.x + x] = true;
        }
        units.push_back({&kind, std::clamp(rank, 1, Global::maxRank), corner, boss});
        return true;
    }

    // Both sides of the grid alike, so that a formation looks meant.
    void PlaceMirrored(const Kind& kind, int rank, Vec2i corner) {
        Place(kind, rank, corner);
        Place(kind, rank, {grid.x - kind.footprint.x - corner.x, corner.y});
    }

    void FillRow(const Kind& kind, int rank, int row, int from = 0, int to = -1) {
        if (to < 0) to = grid.x;
        for (int x = from; x < to; ++x) Place(kind, rank, {x, row});
    }

    float Worth() const {
        float sum = 0.0f;
        for (const Placement& unit : units) sum += UnitWorth(unit.kind->id, unit.rank) * WorthFactor(unit.kind->animal);
        return sum;
    }

    int Bodies() const {
        int sum = 0;
        for (const Placement& unit : units) sum += unit.kind->bodies;
        return sum;
    }

    std::vector<std::string> Picture() const {
        std::vector<std::vector<std::string>> tiles(grid.y, std::vector<std::string>(grid.x, ".."));
        for (const Placement& unit : units) {
            for (int x = 0; x < unit.kind->footprint.x; ++x) {
                for (int y = 0; y < unit.kind->footprint.y; ++y) tiles[unit.corner.y + y][unit.corner.x + x] = "++";
            }
            tiles[unit.corner.y][unit.corner.x] =
                fmt::format("{}{}", unit.kind->letter, unit.boss ? std::string("!") : std::to_string(unit.rank));
        }
        // The rows behind the last unit say nothing.
        while (!tiles.empty() && std::ranges::all_of(tiles.back(), [](const auto& t) { return t == ".."; }))
            tiles.pop_back();
        std::vector<std::string> rows;
        for (const auto& row : tiles) rows.push_back(Join(row, " "));
        return rows;
    }

    Vec2i grid;
    std::vector<bool> taken;
    std::vector<Placement> units;
};

// ---- The generator ----

enum class Idea { ShieldWall, Swarm, Giants, Flank, Wedge, AirRaid, Waves, Chequers };
constexpr std::array allIdeas{Idea::ShieldWall, Idea::Swarm,   Idea::Giants, Idea::Flank,
                              Idea::Wedge,      Idea::AirRaid, Idea::Waves,  Idea::Chequers};

const char* Remark(Idea idea) {
    switch (idea) {
        case Idea::ShieldWall: return "A shield wall before archers.";
        case Idea::Swarm: return "A swarm.";
        case Idea::Giants: return "A few giants.";
        case Idea::Flank: return "Strong wings around a thin middle.";
        case Idea::Wedge: return "A wedge that drives into the middle.";
        case Idea::AirRaid: return "An air raid behind a screen.";
        case Idea::Waves: return "Waves, each stronger than the last.";
        case Idea::Chequers: return "Fighters and shooters in chequers.";
    }
    return "";
}

class Generator {
public:
    Generator(std::uint64_t seed, std::vector<Kind> catalogue) : random(seed), kinds(std::move(catalogue)) {}

    // The text of one stage's file.
    std::string Stage(int stage) {
        const int era = stage * levelsPerStage / levelsPerEra;
        const Vec2i grid = GridOfStage(stage);
        std::vector<std::string> levels;
        std::set<const Kind*> used;
        for (int position = 0; position < levelsPerStage; ++position) {
            const int index = stage * levelsPerStage + position;
            levels.push_back(Level(index, era, grid, used));
        }

        std::string legend;
        std::vector<const Kind*> sorted(used.begin(), used.end());
        std::ranges::sort(sorted, {}, [](const Kind* kind) { return kind->id; });
        for (const Kind* kind : sorted) {
            legend += fmt::format("{}\"{}\": \"{}\"", legend.empty() ? "" : ", ", kind->letter, EnumName(kind->animal));
        }
        return fmt::format(
            "// Written by the campaign generator (tools/campaign_generator): change its numbers, not this file.\n"
            "{{\n  \"name\": \"{}\", \"firstLevel\": {}, \"grid\": [{}, {}],\n  \"legend\": {{{}}},\n  \"levels\": "
            "[\n{}\n  ]\n}}\n",
            StageName(stage), stage * levelsPerStage, grid.x, grid.y, legend, Join(levels, ",\n\n"));
    }

private:
    static std::string StageName(int stage) {
        static const std::array prefixes{"JungleName_",  "DesertName_", "MedievalName_",
                                         "WartimeName_", "CityName_",   "SpaceName_"};
        const int era = stage / (levelsPerEra / levelsPerStage);
        return fmt::format("{}{}", prefixes.at(era), stage % (levelsPerEra / levelsPerStage) + 1);
    }

    static float TargetWorth(int index) {
        const float step = std::clamp(static_cast<float>(index - levelsPerStep) / levelsPerStep, 0.0f,
                                      static_cast<float>(playerWorth.size() - 1));
        const int below = std::min(static_cast<int>(step), static_cast<int>(playerWorth.size()) - 2);
        const float worth =
            glm::mix(playerWorth.at(below), playerWorth.at(below + 1), step - static_cast<float>(below));
        const bool newEra = index % levelsPerEra < levelsPerStage;
        const bool boss = index % levelsPerStage == levelsPerStage - 1;
        const int era = index / levelsPerEra;
        return worth * stageShape.at(index % levelsPerStage) * (newEra ? newEraShare : 1.0f) * eraShare.at(era) *
               (boss ? bossEraShare.at(era) * bossStageShare.at(index % levelsPerEra / levelsPerStage) : 1.0f);
    }

    const Kind* UnlockAt(int index) const {
        for (const Kind& kind : kinds)
            if (kind.unlockedAt == index) return &kind;
        return nullptr;
    }

    // The kinds that an enemy of this era fields at this level: those the player has met or is about to.
    std::vector<const Kind*> Roster(int index, int era) const {
        std::vector<const Kind*> roster;
        const int eraStart = era * levelsPerEra;
        for (const Kind& kind : kinds) {
            if (kind.era != era) continue;
            const bool soon = kind.unlockedAt >= 0 ? kind.unlockedAt <= index + 12 : index >= eraStart + 30;
            if (soon || (kind.unlockedAt >= 0 && kind.unlockedAt < eraStart)) roster.push_back(&kind);
        }
        // An era opens with few kinds of its own: the first ones come early.
        for (const Kind& kind : kinds) {
            if (Count(roster) >= 3) break;
            if (kind.era == era && std::ranges::find(roster, &kind) == roster.end()) roster.push_back(&kind);
        }
        return roster;
    }

    template <class Predicate>
    const Kind* Pick(const std::vector<const Kind*>& roster, Predicate wanted) {
        std::vector<const Kind*> choice;
        for (const Kind* kind : roster)
            if (wanted(*kind)) choice.push_back(kind);
        if (choice.empty()) choice = roster;
        return choice.at(std::uniform_int_distribution<int>(0, Count(choice) - 1)(random));
    }

    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::vector<Idea> PossibleIdeas(const std::vector<const Kind*>& roster) const {
        std::vector<Idea> ideas;
        const bool flyers = std::ranges::any_of(roster, &Kind::Flies);
        const bool giants = std::ranges::any_of(roster, &Kind::Large);
        for (const Idea idea : allIdeas) {
            if (idea == lastIdea) continue;
            if (idea == Idea::AirRaid && !flyers) continue;
            if (idea == Idea::Giants && !giants) continue;
            ideas.push_back(idea);
        }
        return ideas;
    }

    void Compose(Army& army, Idea idea, const std::vector<const Kind*>& roster, int rank) {
        const Vec2i grid = army.grid;
        const auto melee = [](const Kind& k) { return !k.Shoots() && !k.Large(); };
        const auto shooter = [](const Kind& k) { return k.Shoots() && !k.Flies() && !k.Large(); };
        const auto crowd = [](const Kind& k) { return k.bodies >= 3; };
        const auto large = [](const Kind& k) { return k.Large(); };
        const auto flyer = [](const Kind& k) { return k.Flies() && !k.Large(); };
        const int rows = grid.y;
        switch (idea) {
            case Idea::ShieldWall: {
                const Kind* wall = Pick(roster, melee);
                const Kind* archers = Pick(roster, shooter);
                army.FillRow(*wall, rank, 0);
                if (rows > 5) army.FillRow(*wall, rank - 1, 1, 1, grid.x - 1);
                army.FillRow(*archers, rank, rows - 2);
                army.FillRow(*archers, rank - 1, rows - 1, 1, grid.x - 1);
                break;
            }
            case Idea::Swarm: {
                const Kind* swarm = Pick(roster, crowd);
                const Kind* other = Pick(roster, crowd);
                for (int y = 0; y < rows - 1; ++y) army.FillRow(y % 2 ? *other : *swarm, rank - 1, y);
                break;
            }
            case Idea::Giants: {
                const Kind* giant = Pick(roster, large);
                const Kind* escort = Pick(roster, shooter);
                const int count = grid.x >= 6 ? 3 : 2;
                const int step = grid.x / count;
                for (int i = 0; i < count; ++i)
                    army.Place(*giant, rank + 2, {i * step + (step - giant->footprint.x) / 2, 0});
                army.PlaceMirrored(*escort, rank, {0, rows - 1});
                army.PlaceMirrored(*escort, rank, {1, rows - 1});
                break;
            }
            case Idea::Flank: {
                const Kind* wing = Pick(roster, melee);
                const Kind* middle = Pick(roster, shooter);
                for (int y = 0; y < rows - 1; ++y) {
                    army.PlaceMirrored(*wing, rank + 1, {0, y});
                    if (grid.x >= 6) army.PlaceMirrored(*wing, rank, {1, y});
                }
                army.FillRow(*middle, rank - 1, rows - 1, 2, grid.x - 2);
                break;
            }
            case Idea::Wedge: {
                const Kind* point = Pick(roster, melee);
                const Kind* body = Pick(roster, crowd);
                const Kind* back = Pick(roster, shooter);
                const int middle = grid.x / 2;
                army.Place(*point, rank + 2, {middle, 0});
                for (int y = 1; y < rows - 1; ++y) {
                    army.PlaceMirrored(*body, rank, {std::max(0, middle - y), y});
                    army.Place(*point, rank, {middle, y});
                }
                army.FillRow(*back, rank, rows - 1, 1, grid.x - 1);
                break;
            }
            case Idea::AirRaid: {
                const Kind* screen = Pick(roster, melee);
                const Kind* air = Pick(roster, flyer);
                army.FillRow(*screen, rank - 1, 0, 1, grid.x - 1);
                army.FillRow(*air, rank, rows - 2);
                army.FillRow(*air, rank + 1, rows - 1, 1, grid.x - 1);
                break;
            }
            case Idea::Waves: {
                const Kind* first = Pick(roster, crowd);
                const Kind* second = Pick(roster, melee);
                const Kind* third = Pick(roster, large);
                army.FillRow(*first, rank - 1, 0);
                army.FillRow(*second, rank, 2);
                for (int x = 0; x < grid.x; x += third->footprint.x + 1) army.Place(*third, rank + 1, {x, 4});
                break;
            }
            case Idea::Chequers: {
                const Kind* fighter = Pick(roster, melee);
                const Kind* archer = Pick(roster, shooter);
                for (int y = 0; y < rows; ++y) {
                    for (int x = (y % 2); x < grid.x; x += 2)
                        army.Place(y < rows / 2 ? *fighter : *archer, rank, {x, y});
                }
                break;
            }
        }
    }

    // The health of a middling unit of one body of these kinds at this rank, between ranks as they grow.
    static float BodyHealth(const std::vector<const Kind*>& roster, float rank) {
        rank = std::clamp(rank, 1.0f, static_cast<float>(Global::maxRank));
        const int below = std::min(static_cast<int>(rank), Global::maxRank - 1);
        const auto health = [&](const Kind* kind) {
            const UnitKind& unit = UnitKind::Of(kind->id);
            const float low = unit.GetMaxHealth(below - 1);
            return low * std::pow(unit.GetMaxHealth(below) / low, rank - static_cast<float>(below));
        };
        std::vector<float> healths;
        for (const Kind* kind : roster)
            if (kind->bodies == 1) healths.push_back(health(kind));
        if (healths.empty()) std::ranges::transform(roster, std::back_inserter(healths), health);
        std::ranges::sort(healths);
        return healths.at(healths.size() / 2);
    }

    std::string Level(int index, int era, Vec2i grid, std::set<const Kind*>& used) {
        const bool boss = index % levelsPerStage == levelsPerStage - 1;
        const Kind* unlock = UnlockAt(index);
        std::vector<std::string> keys;
        std::string remark;
        Army army(grid);

        int warpEra = -1;
        if (!boss && index % levelsPerStage == 6 && (index / levelsPerStage) % 3 == 1 && era + 1 < EnumCount<Areas>()) {
            warpEra = era + 1;
        }
        const std::vector<const Kind*> roster = Roster(index, warpEra >= 0 ? warpEra : era);

        float health = 1.0f;
        float damage = 1.0f;
        if (boss) {
            const Kind* kind = unlock && unlock->canBeBoss ? unlock : nullptr;
            if (!kind) {
                std::vector<const Kind*> bosses;
                for (const Kind* k : roster)
                    if (k->canBeBoss && !bossesUsed.contains(k->id)) bosses.push_back(k);
                if (bosses.empty()) {
                    for (const Kind& k : kinds)
                        if (k.canBeBoss && k.era == era) bosses.push_back(&k);
                }
                kind = bosses.at(Roll(0, Count(bosses) - 1));
            }
            bossesUsed.insert(kind->id);
            army.Place(*kind, Global::bossRank, {(grid.x - kind->footprint.x) / 2, 0}, true);
            LocIDs name = kind->bossNames.front();
            for (const LocIDs candidate : kind->bossNames) {
                if (!namesUsed.contains(candidate)) {
                    name = candidate;
                    break;
                }
            }
            namesUsed.insert(name);
            // A boss of 100 health and damage, with an attack every two seconds.
            const float rawWorth = std::sqrt(static_cast<float>(Global::bossBaseHealth) * Global::bossBaseDamage /
                                             static_cast<float>(Global::bossBaseAttackSpeed));
            const float multiplier = TargetWorth(index) / rawWorth * (kind->Shoots() ? shootingBossShare : 1.0f) /
                                     (WorthFactor(kind->animal) * BossFactor(kind->animal));
            health = multiplier;
            damage = BodyHealth(roster, static_cast<float>(BaseRank(index)) + bossBlowRanks) / Global::bossBaseDamage;
            keys.push_back(fmt::format("\"boss\": \"{}\"", EnumName(name)));
            remark = "The stage's boss.";
        } else {
            const auto ideas = PossibleIdeas(roster);
            const Idea idea = ideas.at(Roll(0, Count(ideas) - 1));
            lastIdea = idea;
            Compose(army, idea, roster, BaseRank(index) + Roll(-1, 0));
            const float multiplier = TargetWorth(index) / army.Worth();
            health = multiplier * std::sqrt(healthPerDamage);
            damage = multiplier / std::sqrt(healthPerDamage);
            remark = Remark(idea);
            if (warpEra >= 0) remark = "A glimpse of a later age. " + remark;
        }
        for (const Placement& unit : army.units) used.insert(unit.kind);

        const float coinsFactor = std::pow(coinsGrowthPerLevel, static_cast<float>(index - 30));
        const int coins =
            static_cast<int>(std::lround(firstCoins * coinsFactor * (boss ? bossCoins : 1.0f) / 5.0f)) * 5;
        keys.insert(keys.begin(),
                    fmt::format("\"coins\": {}, \"health\": {}, \"damage\": {}", coins, Round(health), Round(damage)));
        if (boss)
            keys.push_back(fmt::format("\"gems\": {}", 15 + index / 30 * 5));
        else if (index % levelsPerStage == 4)
            keys.push_back("\"gems\": 5");
        if (index % levelsPerStage == 2) keys.push_back("\"chests\": [\"BasicChest\"]");
        if (index % levelsPerStage == 7 && index % 30 == 27) keys.push_back("\"chests\": [\"EpicChest\"]");
        if (unlock) keys.push_back(fmt::format("\"unlocks\": \"{}\"", EnumName(unlock->animal)));
        if (warpEra >= 0) {
            const std::string name = EnumName(static_cast<Areas>(warpEra));
            keys.push_back(fmt::format("\"warp\": {{\"era\": \"{0}\", \"field\": \"{0}_{1}\", \"menu\": \"{0}\"}}",
                                       name, Roll(1, 2)));
        }

        const auto rows = army.Picture();
        std::string picture;
        for (std::size_t row = 0; row < rows.size(); ++row)
            picture += fmt::format("{}\"{}\"", row == 0 ? "" : ",\n              ", rows[row]);
        return fmt::format("    // {} ({} bodies)\n    {{{},\n     \"army\": [{}]}}", remark, army.Bodies(),
                           Join(keys, ", "), picture);
    }

    static std::string Round(float value) {
        const float digits = value >= 10.0f ? 1.0f : 100.0f;
        return fmt::format("{}", std::round(value * digits) / digits);
    }

    std::mt19937_64 random;
    std::vector<Kind> kinds;
    Idea lastIdea = Idea::Chequers;
    std::set<int> bossesUsed;
    std::set<LocIDs> namesUsed;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 10;
    int firstStage = 3;
    std::filesystem::path data;
    CLI::App options("Writes the campaign's generated stages and lists every stage in Levels/Campaign.json.");
    options.add_option("--seed", seed, "Chooses the formations")->capture_default_str();
    options.add_option("--first", firstStage, "The first stage to write, from 0; those before it are hand-made")
        ->capture_default_str();
    options.add_option("data", data, "The game's data folder")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);

    try {
        ScratchGame game;
        Generator generator(seed, ReadCatalogue());
        std::vector<std::string> paths;
        for (int stage = 0; stage < stages; ++stage) {
            const std::string path = fmt::format("Levels/Campaign/Stage{:02}", stage + 1);
            paths.push_back(fmt::format("\"{}\"", path));
            if (stage < firstStage) continue;
            std::ofstream(data / (path + ".json")) << generator.Stage(stage);
        }

        std::ifstream campaignIn(data / "Levels/Campaign.json");
        std::string campaign((std::istreambuf_iterator<char>(campaignIn)), std::istreambuf_iterator<char>());
        const auto start = campaign.find("\"stages\"");
        const auto end = campaign.find(']', start);
        if (start == std::string::npos || end == std::string::npos)
            throw std::runtime_error("Campaign.json has no stages");
        campaign.replace(start, end + 1 - start, fmt::format("\"stages\": [\n    {}\n  ]", Join(paths, ",\n    ")));
        std::ofstream(data / "Levels/Campaign.json") << campaign;
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
