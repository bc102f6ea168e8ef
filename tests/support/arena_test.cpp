/*
 * Sets up an arena in a booted game, and lets a test place single bodies, start the battle and
 * observe wounds and sounds.
 */
#include "support/arena_test.h"

#include "engine/audio/audio_system.h"

ArenaTest::ArenaTest() {
    Boot();
    arena.emplace();
    Frame();
    // The listener shares ownership of the list, because this class's members are destroyed before
    // the base class ends the world.
    World::Get<AudioSystem>().requested.Subscribe(
        [sounds = sounds](std::string_view name) { sounds->emplace_back(name); });
}

Unit& ArenaTest::AddAlone(Animals kind, bool isPlayer, Vec3 position, int rank) {
    UnitPrefabContainer& group = arena->Add(kind, isPlayer, {position, rank});
    for (const auto& body : group.GetAnimals()) {
        if (body == group.GetAnimalScript()) continue;
        MasterManager::BattleManager().RemoveFromCurrentAnimals(body, isPlayer);
        body->GetNode().SetActive(false);
    }
    group.GetAnimalScript()->ChangePosition(position);
    return *group.GetAnimalScript();
}

void ArenaTest::Start(std::initializer_list<Unit*> held) {
    arena->Start();
    for (Unit* unit : held) unit->SetCurrentState(AnimalStates::Idle);
}

float ArenaTest::NextWound(const Unit& unit, double seconds) {
    const float before = unit.Health();
    // Health is compared once a frame, so hits of 7 and 3 in the same frame come back as 10.
    return RunUntil([&] { return unit.Health() < before; }, seconds) ? before - unit.Health() : 0.0f;
}

int ArenaTest::Heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(*sounds, sound)); }
