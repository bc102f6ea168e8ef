#pragma once

#include "battle/battle_manager.h"
#include "playtest/arena.h"
#include "support/game_test.h"

// The real game with an empty battlefield, for small staged fights. The player's side faces +z.
class ArenaTest : public GameTest {
protected:
    ArenaTest();

    // These stand one body of the kind on the field, and send the rest of its group away.
    Unit& Player(Animals kind, Vec3 position, int rank = 1) { return AddAlone(kind, true, position, rank); }
    Unit& Enemy(Animals kind, Vec3 position, int rank = 1) { return AddAlone(kind, false, position, rank); }
    // Starts the battle and holds these bodies where they are, awake but with nothing to do.
    void Start(std::initializer_list<Unit*> held = {});
    // Makes every roll from now on come out at this fraction: 0 meets any chance, 1 none.
    void FixRolls(double fraction) { world->SetGenerator(std::make_unique<FixedRandom>(fraction)); }

    static float Lost(const Unit& unit) { return unit.GetMaxHealth() - unit.Health(); }
    // Runs until the body next loses health, and says how much; 0 if that takes longer than the given time.
    float NextWound(const Unit& unit, double seconds = 10);
    int Heard(std::string_view sound) const;

    std::optional<Arena> arena;

private:
    Unit& AddAlone(Animals kind, bool isPlayer, Vec3 position, int rank);

    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
};
