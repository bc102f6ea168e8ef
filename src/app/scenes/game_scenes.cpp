/*
 * Registers the loading and game scenes under their names, then loads the loading scene.
 */
#include "app/scenes/game_scenes.h"

#include "core/game_scene_ahead.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

void StartGame() {
    auto& scenes = World::Get<Scenes>();
    scenes.Add({"Loading", BuildLoadingScene});
    scenes.Add({"Game", BuildGameScene, ReadAheadForGameScene});
    scenes.Load("Loading");
}
