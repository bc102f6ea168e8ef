#include "screens/diorama/menu_diorama_layout.h"

#include "army/areas/environment_area_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "screens/diorama/menu_diorama.h"

EnvironmentAreaController& BuildMenuEnvironment(Node& node, const Data& scenery) {
    node.Add<MenuDiorama>();
    return EnvironmentAreaController::Build(node, scenery);
}

void AimAtDiorama(Camera& camera) {
    camera.fieldOfView = 42.0f;
    camera.GetNode().SetLocalPosition({0.0f, 5.0f, -14.0f});
    camera.GetNode().LookAt({0.0f, 1.0f, 0.0f});
}
