// Measures the engine and a battle. Takes Google Benchmark's options, or --picture FILE to write the scene that is
// measured.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "crowd_scene.h"
#include "engine/render/renderer.h"

namespace {

bool WritePicture(const char* file) {
    constexpr int framesUntilTheyMeet = 40;
    CrowdScene scene(200);
    for (int frame = 0; frame < framesUntilTheyMeet; ++frame) scene.Step();
    return World::Get<Renderer>().Capture().SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        benchmark::Initialize(&argc, argv);
        if (argc == 3 && std::string_view(argv[1]) == "--picture") {
            if (WritePicture(argv[2])) return 0;
            throw std::runtime_error(fmt::format("Could not write {}", argv[2]));
        }
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
