#include "app/scenes/game_scenes.h"
#include "core/main_scene_loader.h"
#include "core/manager.h"
#include "core/scene_markers.h"
#include "core/variables.h"
#include "economy/rating/rate_me.h"
#include "screens/menu/loading_screen_layout.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/local_notification_manager.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/aws_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/loc_manager.h"

namespace {

// The node of the service managers, which outlives this scene. After a restart it replaces the last run's.
Node& AddServicesNode(Node& root) {
    if (const Ref<Node> previous = root.FindChild("Services")) {
        previous->SetActive(false);
        previous->Destroy();
    }
    Node& services = root.AddChild("Services");
    services.Add<DontDestroy>();
    return services;
}

}  // namespace

void BuildLoadingScene(Node& root) {
    // The services save as they start, and a game that is going to refuse its tunables must leave the save alone.
    Variables::Init();

    Node& services = AddServicesNode(root);
    auto& loader = root.AddChild("Loader").Add<MainSceneLoader>();
    BuildLoadingScreen(root, loader);
    // Adverts and test groups need the analytics' user id, and the level data needs a test group.
    loader.managers = {
        services.AddChild("AnalyticsManager").Add<AnalyticsManager>(),
        services.AddChild("AdManager").Add<AdManager>(),
        services.AddChild("ABTestingManager").Add<ABTestingManager>(),
        services.AddChild("AwsManager").Add<AwsManager>(),
        services.AddChild("LocManager").Add<LocManager>(),
        services.AddChild("RemoteSettingsManager").Add<RemoteSettingsManager>(),
    };
    services.FindChild("AdManager")->Add<RateMe>();
    services.Add<LocalNotificationManager>();
}
