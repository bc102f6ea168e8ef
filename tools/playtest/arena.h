#pragma once

#include <optional>
#include <span>
#include <string>

#include "army/catalogue/animals.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/units/unit.h"

// Stages battles between any groups, anywhere, in a game that has started. All is real but the way the armies get onto
// the field. Whoever owns the world runs its frames.
class Arena {
public:
    struct Placement {
        Vec3 position;
        int rank = 1;
        bool boss = false;
    };

    // Shows the battlefield, at a point of the campaign where the player can lose.
    Arena();

    // Empties the field. Enemies added afterwards take the campaign's multipliers only if asked to.
    void Clear(bool campaignLevel = false);
    UnitPrefabContainer& AddPlayer(Animals kind, const Placement& at) { return Add(kind, true, at); }
    UnitPrefabContainer& AddEnemy(Animals kind, const Placement& at) { return Add(kind, false, at); }
    UnitPrefabContainer& Add(Animals kind, bool isPlayer, const Placement& at);
    // Stands groups in rows behind a side's front line, taking the kinds in turn, until it has so many bodies
    // or its half of the field is full.
    void Muster(bool isPlayer, std::span<const Animals> kinds, int bodies, int rank = 1);
    // Covers that many tiles at the middle of a side's front with groups of one kind, as many as fit.
    void Fill(bool isPlayer, Animals kind, Vec2i tiles, int rank);
    void Start();

    static int Bodies(bool isPlayer);
    static bool IsDecided() { return Bodies(true) == 0 || Bodies(false) == 0; }
    // What is wrong with a body, if anything: off the field, or with a figure that is no number.
    static std::optional<std::string> FindFault();
};
