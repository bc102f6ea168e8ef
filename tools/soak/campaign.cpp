// The campaign's balance: the automatic player goes through every level, and these are the figures that it must meet.
#include "soak/campaign.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "army/catalogue/animals_container.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/render/picture.h"
#include "playtest/auto_player.h"
#include "playtest/campaign_shape.h"
#include "playtest/scratch_game.h"
#include "playtest/unit_worth.h"

namespace {

// A count, not an index: battle levels start from 0, so the campaign is finished when the level
// after the last won battle equals it.
constexpr int lastLevel = campaign_shape::levels;
using campaign_shape::levelsPerEra;
using campaign_shape::levelsPerStage;
constexpr int guidedLevels = 5;
// ReportIdle passes only if the idle player is stopped by a PlaytestError before reaching this
// level.
constexpr int idleMustStickBefore = 20;
constexpr int lateLevels = 300;
constexpr int crowdedBattle = 150;

// One campaign's result. stuck holds the PlaytestError's text, and is empty when PlayUntil
// returned; the battles are filled in either way.
struct Run {
    std::uint64_t seed = 0;
    std::vector<BattleRecord> battles;
    std::optional<std::string> stuck;
};

// Prints the figure whether it holds or not and hands back holds unchanged, so that callers can
// add !Check(...) to their count.
bool Check(bool holds, std::string_view figure) {
    fmt::print("  {} {}\n", holds ? "ok  " : "FAIL", figure);
    return holds;
}

// The share of an empty whole is 0, so a run without battles still gives numbers that the checks
// can compare.
float Share(int part, int whole) { return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole); }

// The number of figures that do not hold.
int Report(const Run& run) {
    const auto& battles = run.battles;
    int losses = 0, bossBattles = 0, bossLosses = 0, streak = 0, longestStreak = 0, earlyLosses = 0, inRange = 0;
    int eraOneBattles = 0, late = 0, lateCrowded = 0, mostBodies = 0, longestWithoutCard = 0, sinceCard = 0;
    float longest = 0.0f;
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const BattleRecord& battle = battles[i];
        losses += !battle.won;
        streak = battle.won ? 0 : streak + 1;
        longestStreak = std::max(longestStreak, streak);
        earlyLosses += !battle.won && battle.level < guidedLevels;
        bossBattles += battle.boss;
        bossLosses += battle.boss && !battle.won;
        inRange += battle.seconds >= 10.0f && battle.seconds <= 45.0f;
        longest = std::max(longest, battle.seconds);
        mostBodies = std::max(mostBodies, battle.bodies);
        if (battle.level >= lateLevels) {
            ++late;
            lateCrowded += battle.bodies >= crowdedBattle;
        }
        if (battle.level < levelsPerEra && battle.level >= Global::PostFTUELevelId) {
            ++eraOneBattles;
            // The purchase shows in the next record, so the run's last battle never counts as
            // followed by one. With card counts 4, 4, 6 the three battles set sinceCard to 1, 0
            // and 1.
            const bool bought = i + 1 < battles.size() && battles[i + 1].cardsBought > battle.cardsBought;
            sinceCard = bought ? 0 : sinceCard + 1;
            longestWithoutCard = std::max(longestWithoutCard, sinceCard);
        }
    }
    // Cards bought between the first and the last record of the first era: counts of 2, 5 and 9
    // give 7. It stops at the first later level, so the records must be in level order. With no
    // battle in the era, first stays -1 and the result is 0.
    const int eraOneCards = [&] {
        int first = -1, last = 0;
        for (const BattleRecord& battle : battles) {
            if (battle.level >= levelsPerEra) break;
            if (first < 0) first = battle.cardsBought;
            last = battle.cardsBought;
        }
        return last - std::max(first, 0);
    }();
    const int bestRank = battles.empty() ? 0 : battles.back().bestRank;
    // The last level counts as reached only when its battle was won: a win at level 9 gives 10, a
    // loss there gives 9.
    const int reached = battles.empty() ? 0 : battles.back().level + (battles.back().won ? 1 : 0);
    const int regular = Count(battles) - bossBattles;
    const float lossShare = Share(losses, Count(battles));
    const float bossLossShare = Share(bossLosses, bossBattles);
    const float regularLossShare = Share(losses - bossLosses, regular);

    fmt::print("seed {}: {} battles to level {}{}\n", run.seed, battles.size(), reached,
               run.stuck ? " (" + *run.stuck + ")" : "");
    int failed = 0;
    failed += !Check(!run.stuck && reached >= lastLevel, fmt::format("finishes all {} levels", lastLevel));
    failed += !Check(earlyLosses == 0, fmt::format("loses {} of the first {} levels", earlyLosses, guidedLevels));
    // Both bounds are included. A run without battles has a share of 0 and so fails here.
    failed +=
        !Check(lossShare >= 0.1f && lossShare <= 0.3f, fmt::format("loses {:.0f} % of its battles", 100 * lossShare));
    // Strictly more: a run that loses nothing at all has 0 on both sides and fails.
    failed += !Check(bossLossShare > regularLossShare, fmt::format("loses {:.0f} % at bosses, {:.0f} % elsewhere",
                                                                   100 * bossLossShare, 100 * regularLossShare));
    failed += !Check(longestStreak <= 8, fmt::format("loses at most {} in a row", longestStreak));
    failed += !Check(Share(inRange, Count(battles)) >= 0.8f && longest <= 120.0f,
                     fmt::format("{:.0f} % of battles last 10 to 45 s, the longest {:.0f} s",
                                 100 * Share(inRange, Count(battles)), longest));
    // At least one card for every two battles, without a division: 7 cards are enough for 14
    // battles, but not for 15.
    failed +=
        !Check(eraOneCards * 2 >= eraOneBattles,
               fmt::format("buys {} cards in {} battles of the first era, never more than {} battle{} without one",
                           eraOneCards, eraOneBattles, longestWithoutCard, longestWithoutCard == 1 ? "" : "s"));
    failed += !Check(bestRank >= 8, fmt::format("owns a unit of rank {} at the end", bestRank));
    failed += !Check(lateCrowded > 0, fmt::format("{} of {} battles from level {} have {} bodies or more; the most {}",
                                                  lateCrowded, late, lateLevels, crowdedBattle, mostBodies));
    return failed;
}

Run PlayCampaign(std::uint64_t seed) {
    // The player works on this game's phone, so the game is declared first and is destroyed last.
    ScratchGame game(seed);
    AutoPlayer player(game.Phone());
    Run run{.seed = seed};
    try {
        player.PlayUntil(lastLevel);
    } catch (const PlaytestError& error) {
        run.stuck = error.what();
    }
    // Taken after the catch, so that a stuck run still reports the battles that it fought before
    // it stopped.
    run.battles = player.Battles();
    return run;
}

// A player who stops buying and merging when the guidance ends.
int ReportIdle(std::uint64_t seed) {
    ScratchGame game(seed);
    AutoPlayer player(game.Phone(), AutoPlayer::Style::Idle);
    std::optional<std::string> stuck;
    try {
        player.PlayUntil(idleMustStickBefore);
    } catch (const PlaytestError& error) {
        stuck = error.what();
    }
    // The sense is turned round here: a PlaytestError is the wanted result, and reaching the level
    // is the failure.
    return !Check(stuck.has_value(), fmt::format("a player who stops buying and merging is {} before level {}",
                                                 stuck ? "stuck (" + *stuck + ")" : "not stuck", idleMustStickBefore));
}

// Merging must pay on a full grid, and no kind may beat all the others of its rarity when both fill the same tiles.
int ReportKinds(const std::vector<PairingResult>& pairings) {
    float leastGain = 1e9f;
    std::string leastAt;
    for (const UnitData& unit : MasterManager::AnimalsContainer().AllAnimals()) {
        for (int rank = 1; rank < Global::maxRank; ++rank) {
            const float gain = UnitWorth(unit.id, rank + 1) / UnitWorth(unit.id, rank);
            // The place is noted before leastGain is lowered in the next line; the other way
            // round, the comparison would never be true and leastAt would stay empty.
            if (gain < leastGain) leastAt = fmt::format("{} from rank {}", unit.animalEnum, rank);
            leastGain = std::min(leastGain, gain);
        }
    }
    // Two units of one rank fill two tiles; merged they fill one, and the freed tile takes one from the stable, which
    // is seldom better than two ranks below them. So a merge is right when the merged unit and that one are worth more.
    const bool pays = leastGain + 1.0f / (leastGain * leastGain) > 2.0f;
    int failed =
        !Check(pays, fmt::format("a merged unit is worth at least {:.2f} of its parents ({})", leastGain, leastAt));

    const auto catalogue = [](Animals kind) { return MasterManager::AnimalsContainer().GetAnimalUnit(ToInt(kind)); };
    std::map<Animals, std::pair<int, int>> record;  // Wins and fights against its peers.
    for (const PairingResult& fight : pairings) {
        // A fight of a kind against itself says nothing about balance, and a rarer kind may well
        // beat a common one, so neither is recorded.
        if (fight.player == fight.enemy || catalogue(fight.player)->rarity != catalogue(fight.enemy)->rarity) continue;
        // Only the player's side is scored. A kind's record is complete because the pairings also
        // hold the fight with the sides changed.
        record[fight.player].first += fight.playerWon;
        ++record[fight.player].second;
    }
    std::vector<std::string> unbeaten;
    for (const auto& [kind, score] : record)
        if (score.first == score.second) unbeaten.push_back(EnumName(kind));
    // When the pairings were left out, no record exists to judge, and only the merging figure
    // counts.
    if (pairings.empty()) return failed;
    failed += !Check(unbeaten.empty(), fmt::format("no kind beats all its peers of the same rarity on the same tiles{}",
                                                   unbeaten.empty() ? "" : ": " + Join(unbeaten, ", ")));
    return failed;
}

// The curves of the first seed, level by level: the army's worth and the losses, each stage's share of losses and how
// long its battles last.
void DrawChart(const Run& run, const std::filesystem::path& file) {
    constexpr Vec2i size{900, 420};
    constexpr int margin = 30;
    Picture chart(size, Colors::white);
    // Draws a dot of 3 by 3 pixels, with x and y as shares of the axes. On this size, x = 0.5
    // falls on pixel column 450, y = 0 on row 390 and y = 1 on row 30, since picture rows count
    // downwards. Only y is clamped; the test below keeps a dot at the border inside the picture.
    const auto plot = [&](float x, float y, Color color) {
        const int px = margin + static_cast<int>(x * (size.x - 2 * margin));
        const int py = size.y - margin - static_cast<int>(std::clamp(y, 0.0f, 1.0f) * (size.y - 2 * margin));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (px + dx >= 0 && px + dx < size.x && py + dy >= 0 && py + dy < size.y)
                    chart.Set(px + dx, py + dy, color);
            }
        }
    };
    for (int x = margin; x < size.x - margin; ++x) chart.Set(x, size.y - margin, Colors::black);
    for (int y = margin; y < size.y - margin; ++y) chart.Set(margin, y, Colors::black);
    for (int era = 1; era < lastLevel / levelsPerEra; ++era) {
        // Multiplied before the division, which would otherwise cut the whole-number share to 0.
        const int x = margin + era * levelsPerEra * (size.x - 2 * margin) / lastLevel;
        for (int y = margin; y < size.y - margin; y += 4) chart.Set(x, y, Color{0.7f, 0.7f, 0.7f});
    }

    // Starts at 1 so that the logarithm which divides the curve below is never 0, even for a run
    // without battles.
    float mostWorth = 1.0f;
    for (const BattleRecord& battle : run.battles) mostWorth = std::max(mostWorth, battle.armyWorth);
    std::map<int, std::pair<int, int>> stageLosses;
    std::map<int, std::pair<float, int>> stageSeconds;
    for (const BattleRecord& battle : run.battles) {
        const float x = static_cast<float>(battle.level) / lastLevel;
        // On a logarithmic scale, so that the small armies of the first levels can still be told
        // apart beside the largest one.
        plot(x, std::log(battle.armyWorth + 1.0f) / std::log(mostWorth + 1.0f), Color{0.2f, 0.4f, 0.9f});
        if (!battle.won) plot(x, 0.02f, Color{0.9f, 0.1f, 0.1f});
        const int stage = battle.level / levelsPerStage;
        stageLosses[stage].first += !battle.won;
        ++stageLosses[stage].second;
        stageSeconds[stage].first += battle.seconds;
        ++stageSeconds[stage].second;
    }
    for (const auto& [stage, count] : stageLosses) {
        // The dot stands in the middle of its stage.
        const float x = (stage + 0.5f) * levelsPerStage / lastLevel;
        plot(x, Share(count.first, count.second), Color{0.9f, 0.5f, 0.1f});
        // The top of the chart is 60 seconds: a mean of 30 is drawn at half height, and longer
        // means are clamped to the top. Both maps were filled in one loop, so each stage here has
        // its seconds too.
        plot(x, stageSeconds[stage].first / static_cast<float>(stageSeconds[stage].second) / 60.0f,
             Color{0.2f, 0.7f, 0.3f});
    }
    if (!chart.SavePng(file)) fmt::print("cannot write {}\n", file.string());
}

void WriteBattles(const Run& run, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // The exception passes through SoakCampaign to main, which prints it and ends the checks.
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    // The names must stay in the order of the values written below.
    out << "level,boss,won,seconds,bodies,armyWorth,cardsBought,bestRank,playerHealth,playerDamagePerSecond\n";
    for (const BattleRecord& b : run.battles) {
        out << fmt::format("{},{},{},{:.1f},{},{:.0f},{},{},{:.0f},{:.0f}\n", b.level, b.boss, b.won, b.seconds,
                           b.bodies, b.armyWorth, b.cardsBought, b.bestRank, b.playerHealth, b.playerDamagePerSecond);
    }
}

}  // namespace

int SoakCampaign(const std::vector<std::uint64_t>& seeds, const std::vector<PairingResult>& pairings,
                 const std::filesystem::path& chart, const std::filesystem::path& battleFolder) {
    int failed = 0;
    std::optional<Run> first;
    for (const std::uint64_t seed : seeds) {
        Run run = PlayCampaign(seed);
        failed += Report(run);
        // Written before the run is moved into first, which would leave its battles empty.
        if (!battleFolder.empty()) WriteBattles(run, battleFolder / fmt::format("battles-{}.csv", seed));
        if (!first) first = std::move(run);
    }
    if (!seeds.empty()) failed += ReportIdle(seeds.front());
    {
        // A game is kept alive while ReportKinds reads the catalogue and the units' worth; those
        // of the campaigns have ended by now.
        ScratchGame game;
        failed += ReportKinds(pairings);
    }
    if (first && !chart.empty()) DrawChart(*first, chart);
    return failed;
}
