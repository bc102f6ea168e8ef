#include <benchmark/benchmark.h>

#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "engine/render/renderer.h"
#include "playtest/arena.h"
#include "playtest/scratch_game.h"

namespace {

using enum Animals;

constexpr int approachAndMelee = 720;
constexpr std::array mixedArmy{Caveman, PersianSpearmen, SpartanArchers, VikingRaiders, Platoon, SpartanArmy, Zombie, Wasps};

// A battle of the real game in which nobody falls, so that every step has all the bodies in it.
class EndlessBattle {
public:
    explicit EndlessBattle(int bodies) {
        for (const bool side : {true, false}) arena.Muster(side, mixedArmy, bodies / 2, 3);
        arena.Start();
    }

    void Step() {
        for (const bool side : {true, false}) {
            for (const auto& body : MasterManager::BattleManager().ViewEnemies(side)) body->HealBackToFull();
        }
        game.Phone().Frame();
    }

private:
    ScratchGame game;
    Arena arena;
};

// A whole frame but for drawing: logic, navigation, animation, contacts, effects and the interface.
void BattleStep(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto iteration : state) battle.Step();
    state.counters["bodies"] = Arena::Bodies(true) + Arena::Bodies(false);
}
BENCHMARK(BattleStep)->Arg(200)->Arg(400)->Iterations(approachAndMelee)->Unit(benchmark::kMillisecond);

void BattlePicture(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range()));
    auto& renderer = World::Get<Renderer>();
    for (int frame = 0; frame < approachAndMelee / 2; ++frame) battle.Step();
    renderer.Capture();  // Compiles the shaders.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(renderer.Capture());
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = renderer.LastFrame().triangles;
}
BENCHMARK(BattlePicture)->Arg(200)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
