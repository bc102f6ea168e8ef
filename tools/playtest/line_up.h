#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

// The player's army as the set-up screen shows it now, and what a sensible player would do to it next: the strongest
// units on the grid, those that fight hand to hand in front and the shooters behind. A snapshot: use it and drop it.
class LineUp {
public:
    struct Member {
        int kind = 0;
        int armyID = 0;
        int rank = 1;
        float worth = 0.0f;
        bool shoots = false;
        Vec2i size{1, 1};
        std::optional<Vec2i> corner;  // Its first cell; none in the stable.
    };

    struct Move {
        Member who;
        std::optional<Vec2i> to;  // None is the stable.
    };

    LineUp();

    // Moves to make in this order; none when nothing is left to improve.
    std::vector<Move> NextMoves() const;
    // One unit on the grid onto its twin there.
    std::optional<Move> MergeOnGrid() const;
    // What to sell to make room: a unit of the kind that the army has the fewest cards in, counting each unit by the
    // cards merged into it, and the weakest of those. Sold so, the cards of the kinds it builds stay to be merged.
    std::optional<Member> SpareInStable() const;
    float WorthOnGrid() const;

private:
    std::vector<Move> FieldFromStable() const;
    std::vector<Move> StepIntoGap() const;
    std::vector<Move> SwapShooterBack() const;

    std::vector<Vec2i> CornersFor(const Member& member) const;
    std::vector<Member> InTheWay(const Member& member, Vec2i corner) const;
    float Misplacement(const Member& member, Vec2i corner) const;  // In rows.

    Vec2i grid;
    std::vector<Member> fielded;  // Both strongest first.
    std::vector<Member> stabled;
};
