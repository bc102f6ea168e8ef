/*
 * Runs two routines side by side, one for the splash and one for loading, which meet at
 * splashShown: the game scene begins to load early, but the managers start only once the splash
 * has faded out. Each manager must report itself ready before the next one starts, and the new
 * scene is let in after the last.
 */
#include "core/main_scene_loader.h"

#include "core/manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/alpha_group.h"

namespace {

// Lets the splash be drawn before loading takes up the frames.
constexpr float loadDelay = 0.3f;

}  // namespace

void MainSceneLoader::OnFirstFrame() {
    StartRoutine(ShowSplash());
    StartRoutine(LoadGameScene());
}

Routine MainSceneLoader::ShowSplash() {
    co_await Seconds(splashWaitTime);
    co_await FadeTo(1.0f);
    // Hidden while the fade covers it at full opacity, so the cut is not seen.
    if (splashCanvasGroup) splashCanvasGroup->alpha = 0.0f;
    co_await FadeTo(0.0f);
    splashShown = true;
}

Routine MainSceneLoader::FadeTo(float alpha) {
    // At the default fadeSpeed of 4, a full fade takes a quarter of a second.
    while (fadeCanvasGroup && fadeCanvasGroup->alpha != alpha) {
        fadeCanvasGroup->alpha = MoveTowards(fadeCanvasGroup->alpha, alpha, Time::Delta() * fadeSpeed);
        co_await NextFrame();
    }
}

Routine MainSceneLoader::LoadGameScene() {
    co_await Seconds(loadDelay);
    World::Get<Scenes>().LoadInBackground(mainSceneIndex);
    co_await Until([this] { return splashShown; });
    try {
        for (int index = 0; index < Count(managers); ++index) {
            co_await StartManager(index);
            co_await NextFrame();
        }
        World::Get<Scenes>().AllowActivation();
        co_await Until([] { return !World::Get<Scenes>().IsLoading(); });
        StopAllRoutines();
    } catch (const std::exception& error) {
        World::Current().Fail(error.what());
    }
}

Routine MainSceneLoader::StartManager(int index) {
    const Ref<Manager> manager = managers.at(index);
    if (!manager) {
        Log::Error("Manager at index: {} is null, please assign or remove the manager reference", index);
        co_return;
    }
    manager->Initialise();
    const std::string name = manager->GetNode().name;
    Log::Info("Loading the manager: {}", name);
    // There is no time limit: a manager that never calls SetInitialised holds the game scene back.
    while (!manager->HasInitialised()) {
        Log::Warning("The manager: {} has not finished being initialised", name);
        co_await NextFrame();
    }
}
