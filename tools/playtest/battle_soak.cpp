/*
 * Stages battles in the arena and notes how each one went. The two entry points clear the arena
 * and put up the armies, then hand over to Fight, which runs frame after frame until one side is
 * beaten, a fault is found or time is up. Each battle adds one duration and at most one fault,
 * while a pairing also keeps its winner. A mixed battle draws its armies from a generator seeded
 * by the caller, so changing the order of the draws changes the armies behind each seed.
 */
#include "playtest/battle_soak.h"

#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/world.h"

namespace {

constexpr float longestBattle = 240.0f;
constexpr int rankWithSpecials = 3;
// Room for one of the largest groups, or for several smaller ones.
constexpr Vec2i pairingTiles{2, 2};
// Seeds 0, 4 and 8 meet a boss, while 5, 6 and 7 meet an army.
constexpr int bossEvery = 4;

std::vector<Animals> DrawKinds(RandomGenerator& random) {
    // The upper bound is left out, so this gives one to six kinds, and the same kind may come up
    // twice.
    std::vector<Animals> kinds(random.Range(1, 7));
    for (Animals& kind : kinds) kind = static_cast<Animals>(random.Range(0, EnumCount<Animals>()));
    return kinds;
}

// Draws again until the kind may be a boss, so the catalogue must hold at least one or this does
// not return.
Animals DrawBoss(RandomGenerator& random) {
    for (;;) {
        const int id = random.Range(0, EnumCount<Animals>());
        if (MasterManager::AnimalsContainer().GetAnimalUnit(id)->canBeBoss) return static_cast<Animals>(id);
    }
}

}  // namespace

void BattleSoak::FightPairing(Animals player, Animals enemy) {
    arena.Clear();
    arena.Fill(true, player, pairingTiles, rankWithSpecials);
    arena.Fill(false, enemy, pairingTiles, rankWithSpecials);
    Fight(fmt::format("{} against {}", player, enemy));
    // Read before the next Clear, while the survivors still stand in the arena.
    pairings.push_back({player, enemy, Arena::Bodies(true) > 0});
}

void BattleSoak::FightMixed(int seed) {
    RandomGenerator random(seed);
    arena.Clear(true);
    AnimalPool::Instance()->TriggerCull();
    const int bodies = random.Range(3, 40);
    const int rank = random.Range(1, 11);
    arena.Muster(true, DrawKinds(random), bodies, rank);
    if (seed % bossEvery == 0) {
        arena.AddEnemy(DrawBoss(random), {.position = {0.0f, 0.0f, 3.0f}, .boss = true});
    } else {
        arena.Muster(false, DrawKinds(random), bodies, rank);
    }
    Fight(fmt::format("mixed battle {}", seed));
}

void BattleSoak::Fight(std::string_view name) {
    runFrame();  // The last battle's clouds go.
    // The count runs on from battle to battle, so a difference shows what this one threw.
    const int exceptionsBefore = World::Current().ExceptionsCaught();
    const double start = World::Current().Time().now;
    const auto elapsed = [start] { return static_cast<float>(World::Current().Time().now - start); };

    arena.Start();
    std::optional<std::string> fault;
    while (!fault && !Arena::IsDecided()) {
        runFrame();
        fault = elapsed() < longestBattle ? Arena::FindFault() : "it does not end";
    }
    // Taken before the extra frames below, which would otherwise lengthen the battle.
    durations.push_back(elapsed());

    // The winners notice in the next physics step.
    for (int frame = 0; frame < 3; ++frame) runFrame();
    // Replaces a fault found earlier, so a battle is listed once.
    if (World::Current().ExceptionsCaught() != exceptionsBefore) fault = "an exception was thrown";
    if (fault) faults.push_back(fmt::format("{}: {}", name, *fault));
}
