#include "app/scenes/game_scenes.h"
#include "engine/scene/node.h"

void BuildLoadingScene(Node& /*root*/) {}
