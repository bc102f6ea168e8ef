/*
 * Renders the shared picture through cam, or through the camera of the current menu area when cam
 * is empty. The world remembers the set that was created last, and Inst hands it to callers, who
 * must check for an empty reference.
 */
#include "services/device/share_screen_set.h"

#include "army/areas/area_manager.h"
#include "core/master_manager.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

struct LatestSet {
    Ref<ShareScreenSet> set;
};

Camera& CameraOnShow() {
    const AreaManager& areas = MasterManager::AreaManager();
    return areas.GetCamera(areas.CurrentMenuArea());
}

}  // namespace

Ref<ShareScreenSet> ShareScreenSet::Inst() { return World::Get<LatestSet>().set; }

void ShareScreenSet::OnCreate() { World::Get<LatestSet>().set = this; }

Picture ShareScreenSet::TakeScreenShot() const {
    return World::Get<Renderer>().Capture(cam ? *cam : CameraOnShow(), Vec2i(Screen::Width()));
}
