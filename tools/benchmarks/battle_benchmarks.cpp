#include <benchmark/benchmark.h>

#include "battle/battle_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/render/renderer.h"
#include "playtest/arena.h"
#include "playtest/scratch_game.h"

namespace {

using enum Animals;

constexpr int approachAndMelee = 720;
constexpr std::array mixedArmy{Caveman, PersianSpearmen, SpartanArchers, VikingRaiders,
                               Platoon, SpartanArmy,     Zombie,         Wasps};

// Half the roster for each side, so that every model is on the field, and then swarms to make up the numbers.
std::vector<Animals> HalfRoster(bool isPlayer) {
    std::vector<Animals> kinds;
    for (const Animals kind : EnumValues<Animals>()) {
        if ((ToInt(kind) % 2 == 0) == isPlayer) kinds.push_back(kind);
    }
    std::ranges::stable_sort(kinds, {}, [](Animals kind) { return -UnitKind::Of(kind).footprint.y; });
    for (int round = 0; round < 5; ++round)
        kinds.insert(kinds.end(), {PersianSpearmen, Platoon, Zombie, SpartanArchers});
    return kinds;
}

// A battle of the real game in which nobody falls, so that every step has all the bodies in it.
class EndlessBattle {
public:
    EndlessBattle(int bodies, std::span<const Animals> players, std::span<const Animals> enemies, int rank) {
        for (const bool side : {true, false}) arena.Muster(side, side ? players : enemies, bodies / 2, rank);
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
    EndlessBattle battle(static_cast<int>(state.range()), mixedArmy, mixedArmy, 3);
    for ([[maybe_unused]] auto iteration : state) battle.Step();
    state.counters["bodies"] = Arena::Bodies(true) + Arena::Bodies(false);
}
BENCHMARK(BattleStep)->Arg(200)->Arg(400)->Iterations(approachAndMelee)->Unit(benchmark::kMillisecond);

void BattlePicture(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range()), HalfRoster(true), HalfRoster(false), Global::maxRank);
    auto& renderer = World::Get<Renderer>();
    for (int frame = 0; frame < approachAndMelee / 2; ++frame) battle.Step();
    renderer.Capture();  // Compiles the shaders.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(renderer.Capture());
    state.counters["bodies"] = Arena::Bodies(true) + Arena::Bodies(false);
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = renderer.LastFrame().triangles;
}
BENCHMARK(BattlePicture)->Arg(200)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// A whole frame of that battle: its step, then its picture, which is not read back, as in the game. With
// GALLIUM_NOOP=1 Mesa draws nothing, and the time left is the game's own work on the frame and the driver's bookkeeping
// for it, without the software rasteriser.
void BattleFrame(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range()), HalfRoster(true), HalfRoster(false), Global::maxRank);
    auto& renderer = World::Get<Renderer>();
    for (int frame = 0; frame < approachAndMelee / 2; ++frame) battle.Step();
    renderer.Draw();  // Compiles the shaders and paints the interface.
    for ([[maybe_unused]] auto iteration : state) {
        battle.Step();
        renderer.Draw();
    }
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = renderer.LastFrame().triangles;
}
BENCHMARK(BattleFrame)->Arg(200)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
