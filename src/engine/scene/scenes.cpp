/*
 * Carries out scene changes in the Cleanup phase. A load request notes the scene and starts its
 * preload as a routine; ActivateIfReady waits until that is over and activation is allowed, then
 * destroys the old scene and builds the new one.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/world.h"

Scenes::Scenes() {
    World::Current().Schedule(Phase::Cleanup, [this] { ActivateIfReady(); });
}

void Scenes::Add(SceneDefinition scene) { scenes.push_back(std::move(scene)); }

void Scenes::Load(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &SceneDefinition::name);
    // An unknown name gives an index one past the end, which at() rejects with an exception before
    // the state changes.
    LoadInBackground(static_cast<int>(scene - scenes.begin()));
    AllowActivation();
}

void Scenes::LoadInBackground(int index) {
    const bool preloads = scenes.at(index).preload != nullptr;
    loading = index;
    activationAllowed = false;
    preloading.Stop();
    if (!preloads) return;
    if (!loader) loader = World::Current().Root().AddChild("Scene loader").Add<Component>();
    preloading = loader->StartRoutine(Preload(index));
}

Routine Scenes::Preload(int index) {
    try {
        co_await scenes.at(index).preload();
    } catch (const std::exception& error) {
        World::Current().Fail(error.what());
    }
}

void Scenes::ActivateIfReady() {
    World& world = World::Current();
    if (!loading || !activationAllowed || preloading || world.Failure()) return;
    // Cleared before the build, so that the new scene may itself request the next load.
    const SceneDefinition& scene = scenes.at(*std::exchange(loading, std::nullopt));

    world.DestroyScene(false);
    activeName = scene.name;
    startsCovered = std::exchange(coverNextStart, false);
    ++builds;
    const BuildScope scope;
    try {
        scene.build(world.Root());
    } catch (const std::exception& error) {
        world.Fail(error.what());
        // Emptied before the scope closes, so a half-built scene gets no creation hooks.
        world.uncreated.clear();
    }
}
