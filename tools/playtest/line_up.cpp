/*
 * Takes a snapshot of the army, split into units on the grid and units in the stable, and works
 * out the next improvement from it. The constructor reads the army and the formation once, and the
 * methods then work on those two lists without touching the game. Strength comes before position:
 * a stable unit is fielded first, then a unit steps into a gap, then a shooter and a fighter trade
 * places. Moves that are carried out make the snapshot stale, so the next decision needs a new
 * one.
 */
#include "playtest/line_up.h"

#include <algorithm>
#include <map>

#include "army/army_manager.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "playtest/unit_worth.h"

namespace {

// Nobody rearranges an army for less.
constexpr float leastGain = 1.05f;
// One row forward gains 1.0 and is enough, but if it also costs three columns off centre it gains
// 0.7 and is not. Centring alone would have to gain more than eight columns.
constexpr float leastRowsGained = 0.8f;
constexpr float rowsPerColumnOffCentre = 0.1f;

float WorthOf(const std::vector<LineUp::Member>& members) {
    float sum = 0.0f;
    for (const auto& member : members) sum += member.worth;
    return sum;
}

}  // namespace

LineUp::LineUp() : grid(FightArea::Instance()->PlayerGrid().GridSize()) {
    const ArmyManager& army = MasterManager::ArmyManager();
    const auto formation = army.CurrentFormation();
    for (const int id : army.GetAllAnimalIDsInArmy()) {
        const UnitKind& kind = UnitKind::Of(id);
        for (const UnitContainer& unit : army.GetUnits(id)) {
            Member member{
                id, unit.armyID, unit.unitRank, UnitWorth(id, unit.unitRank), kind.shot.has_value(), kind.footprint,
                {}};
            // A unit with a formation entry is on the grid, and taking the anchor from the pivot
            // gives its first cell: pivot (5, 3) with anchor (1, 0) gives (4, 3). Each fielded
            // member therefore has a corner, which the methods below read without checking.
            const auto entry = std::ranges::find(formation, unit.armyID, &UnitLoccationContainer::armyID);
            if (entry != formation.end()) member.corner = entry->pivotTile - entry->anchorTile;
            (member.corner ? fielded : stabled).push_back(member);
        }
    }
    // FieldFromStable and StepIntoGap take the first member that qualifies, so this order is what
    // makes them prefer the strongest. Equal worth keeps the order of the army.
    for (auto* members : {&fielded, &stabled}) std::ranges::stable_sort(*members, std::greater(), &Member::worth);
}

// The first kind of improvement that has moves wins, and the others wait for a later snapshot,
// since their corners may no longer hold once these moves are made.
std::vector<LineUp::Move> LineUp::NextMoves() const {
    if (auto moves = FieldFromStable(); !moves.empty()) return moves;
    if (auto moves = StepIntoGap(); !moves.empty()) return moves;
    return SwapShooterBack();
}

std::optional<LineUp::Move> LineUp::MergeOnGrid() const {
    for (auto first = fielded.begin(); first != fielded.end(); ++first) {
        const auto twin = std::find_if(first + 1, fielded.end(), [first](const Member& other) {
            return other.kind == first->kind && other.rank == first->rank;
        });
        // A pair at the highest rank cannot merge further, so the search goes on to the next unit.
        if (twin != fielded.end() && twin->rank < Global::maxRank) return Move{*twin, first->corner};
    }
    return std::nullopt;
}

std::optional<LineUp::Member> LineUp::SpareInStable() const {
    if (stabled.empty()) return std::nullopt;
    std::map<int, int> cards;  // By kind.
    for (const auto* members : {&fielded, &stabled}) {
        // Two units of one rank make one of the next, so a unit of rank 1 counts as one card, rank
        // 2 as two and rank 4 as eight.
        for (const Member& member : *members) cards[member.kind] += 1 << (member.rank - 1);
    }
    // Cards are compared first and worth breaks ties: a unit of a kind with 3 cards goes before
    // one of a kind with 8, even if it is worth more.
    return *std::ranges::min_element(stabled, {},
                                     [&](const Member& member) { return std::pair(cards[member.kind], member.worth); });
}

float LineUp::WorthOnGrid() const { return WorthOf(fielded); }

// The strongest unit that is worth more than whatever it would push out takes the place where that is least.
std::vector<LineUp::Move> LineUp::FieldFromStable() const {
    for (const Member& member : stabled) {
        const auto corners = CornersFor(member);
        if (corners.empty()) continue;
        // A free place pushes out nothing and costs 0, so it comes before an occupied one. Among
        // equal costs the least misplaced corner wins.
        const Vec2i best = std::ranges::min(corners, {}, [&](Vec2i corner) {
            return std::pair(WorthOf(InTheWay(member, corner)), Misplacement(member, corner));
        });
        const auto ousted = InTheWay(member, best);
        // The ousted leave before the newcomer arrives, so pushing out the whole line-up would
        // leave the grid empty in between.
        const bool emptiesGrid = !ousted.empty() && ousted.size() == fielded.size();
        // Pushing out units worth 100 takes a newcomer worth at least 105, which keeps near equals
        // from being swapped back and forth. With nobody in the way the sum is 0 and the margin
        // does not matter.
        if (emptiesGrid || member.worth < leastGain * WorthOf(ousted)) continue;

        std::vector<Move> moves;
        for (const Member& other : ousted) moves.push_back({other, std::nullopt});
        moves.push_back({member, best});
        return moves;
    }
    return {};
}

std::vector<LineUp::Move> LineUp::StepIntoGap() const {
    for (const Member& member : fielded) {
        auto corners = CornersFor(member);
        // A drop on a tile of its own leaves a group where it is.
        std::erase_if(corners, [&](Vec2i corner) { return !InTheWay(member, corner).empty(); });
        if (corners.empty()) continue;
        const Vec2i best = std::ranges::min(corners, {}, [&](Vec2i corner) { return Misplacement(member, corner); });
        // The member's own corner was erased above, because it overlaps itself there, so this
        // compares its present place with free ones elsewhere.
        if (Misplacement(member, *member.corner) - Misplacement(member, best) > leastRowsGained)
            return {{member, best}};
    }
    return {};
}

// The front is at row 0. A shooter at row 1 and a fighter of the same size at row 4 are 3 rows the
// wrong way round, and the pair with the largest such gap is swapped.
std::vector<LineUp::Move> LineUp::SwapShooterBack() const {
    std::vector<Move> moves;
    int mostRows = 0;
    for (const Member& shooter : fielded) {
        for (const Member& fighter : fielded) {
            const int rows = fighter.corner->y - shooter.corner->y;
            if (!shooter.shoots || fighter.shoots || shooter.size != fighter.size || rows <= mostRows) continue;
            mostRows = rows;
            // By the third move the shooter is in the stable, so the copy that describes it there
            // must have no corner.
            Member waiting = shooter;
            waiting.corner.reset();
            // Each place has to be empty before the other unit arrives, hence the detour through
            // the stable.
            moves = {{shooter, std::nullopt}, {fighter, shooter.corner}, {waiting, fighter.corner}};
        }
    }
    return moves;
}

// Keeps the whole footprint on the grid: a unit 2 wide on a grid 6 wide may start at columns 0 to
// 4. One larger than the grid gets no corners.
std::vector<Vec2i> LineUp::CornersFor(const Member& member) const {
    std::vector<Vec2i> corners;
    for (int y = 0; y + member.size.y <= grid.y; ++y) {
        for (int x = 0; x + member.size.x <= grid.x; ++x) corners.emplace_back(x, y);
    }
    return corners;
}

std::vector<LineUp::Member> LineUp::InTheWay(const Member& member, Vec2i corner) const {
    std::vector<Member> others;
    std::ranges::copy_if(fielded, std::back_inserter(others), [&](const Member& other) {
        const Vec2i overlap =
            glm::min(corner + member.size, *other.corner + other.size) - glm::max(corner, *other.corner);
        // Units that merely touch do not overlap: columns 2 to 3 beside columns 4 to 5 give 4 - 4
        // = 0. The member itself is found too if it is fielded.
        return overlap.x > 0 && overlap.y > 0;
    });
    return others;
}

// Fighters count rows from row 0 and shooters from the far edge. On a grid 6 wide, a unit 2 wide
// at column 0 is |0 + 2 - 6| / 2 = 2 columns off centre, which adds 0.2 rows.
float LineUp::Misplacement(const Member& member, Vec2i corner) const {
    const int rows = member.shoots ? grid.y - member.size.y - corner.y : corner.y;
    const float offCentre = std::abs(static_cast<float>(2 * corner.x + member.size.x - grid.x)) / 2.0f;
    return static_cast<float>(rows) + rowsPerColumnOffCentre * offCentre;
}
