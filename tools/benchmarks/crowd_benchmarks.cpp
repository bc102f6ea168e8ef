/*
 * Times the crowd in three ways: the simulation alone, DetourCrowd alone, and the simulation with
 * its picture. Scenes and meshes are built before the timed loops, so setup is not counted. The
 * bare run takes its field, places, goals and pace from CrowdScene, which keeps the two
 * simulations comparable when the scene changes.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "crowd_scene.h"
#include "engine/navigation/crowd.h"
#include "engine/render/renderer.h"

namespace {

// 2 * 720 = 1440 frames, so the average covers both marches, with the crowded meeting and the open
// stretches of each.
constexpr int thereAndBack = 2 * CrowdScene::framesEachWay;

// A whole frame but for drawing: agents, animators, effects and widgets.
void SimulationStep(benchmark::State& state) {
    CrowdScene scene(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto iteration : state) scene.Step();
}
BENCHMARK(SimulationStep)->Arg(200)->Iterations(thereAndBack)->Unit(benchmark::kMillisecond);

// The yardstick: the same walkers on the same errands in DetourCrowd alone, with its own settings.
void BareDetourCrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const std::shared_ptr<dtNavMesh> mesh = MakeFlatNavMesh(CrowdScene::Field());
    dtCrowd crowd;
    crowd.init(count, CrowdScene::bodyRadius, mesh.get());
    const dtCrowdAgentParams walker{.radius = CrowdScene::bodyRadius,
                                    .height = 1.0f,
                                    .maxAcceleration = 12.0f,
                                    .maxSpeed = CrowdScene::walkingSpeed,
                                    .collisionQueryRange = 4.0f * CrowdScene::bodyRadius,
                                    .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE};
    for (int i = 0; i < count; ++i) {
        const Vec3 home = CrowdScene::Home(i, count);
        crowd.addAgent(&home.x, &walker);
    }

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The frame test is part of the loop's condition, so goals are handed out at frames 0 and
        // 720, before the update that uses them.
        for (int i = 0; frame % CrowdScene::framesEachWay == 0 && i < count; ++i) {
            const Vec3 goal = CrowdScene::Goal(i, count, frame);
            // Agents joined an empty crowd in order, so agent i is walker i. The goal is given the
            // walker's own polygon, which requires both to lie in the same one.
            crowd.requestMoveTarget(i, crowd.getAgent(i)->corridor.getFirstPoly(), &goal.x);
        }
        crowd.update(CrowdScene::frameSeconds, nullptr);
        ++frame;
    }
}
BENCHMARK(BareDetourCrowdStep)->Arg(200)->Iterations(thereAndBack)->Unit(benchmark::kMillisecond);

// A step, its picture at 540x960, and the wait for the last pixel of that.
void DrawnFrame(benchmark::State& state) {
    CrowdScene scene(static_cast<int>(state.range()));
    auto& renderer = World::Get<Renderer>();
    renderer.Capture();  // Compiles the shaders.
    for ([[maybe_unused]] auto iteration : state) {
        scene.Step();
        benchmark::DoNotOptimize(renderer.Capture());
    }
    // The counters describe the last picture, not an average.
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = renderer.LastFrame().triangles;
}
BENCHMARK(DrawnFrame)->Arg(60)->Arg(200)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
