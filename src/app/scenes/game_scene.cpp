#include "app/scenes/game_scenes.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "engine/scene/node.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/ui_manager.h"

namespace {

MasterManager& BuildManagers(Node& node) {
    auto& master = node.Add<MasterManager>();
    master.saveManager = node.Add<SaveManager>();
    master.uiManager = node.Add<UIManager>();
    master.ftueManager = node.Add<FTUEManager>();
    return master;
}

}  // namespace

void BuildGameScene(Node& root) {
    BuildManagers(root.AddChild("Master"));
    BuildInterface(root.AddChild("UIContainer"));
}
