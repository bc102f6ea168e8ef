#include "screens/menu/loading_screen_layout.h"

#include "core/main_scene_loader.h"
#include "engine/widgets/alpha_group.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Nothing here has words: the string table is read only after the splash has gone.
Element Splash() {
    return Box({
        Solid(sky),
        Box({Sunburst(2600, white).Alpha(0.45f), Glow(1500, cream)}).Size(0).At(0, 200),
        Art("splash/hills.svg").Size(1440, 620).Bottom(),
        Twinkles().Span({0.0f, 0.35f}, {1.0f, 0.9f}),
        Stack({Art("splash/logo.svg").Animate(bob)}).Size(1000, 880).At(0, 200).Animate(appear),
    });
}

// What stays while the services start: the splash's sky without its picture, so that the title screen follows on.
Element Holding() {
    return Box({
        Solid(sky),
        Box({Sunburst(2600, white).Alpha(0.3f), Glow(1200, cream)}).Size(0).At(0, 0),
        Twinkles().Span({0.0f, 0.2f}, {1.0f, 0.8f}),
        Icon("swords", 280).Animate(pulse),
    });
}

}  // namespace

void BuildLoadingScreen(Node& root, MainSceneLoader& loader) {
    // A flash of light between the two, rather than a dip into the dark.
    AddLayer(root, "LoadingScreen", order::panels,
             {
                 Holding(),
                 Splash().Named("Splash").Alpha().Bind(loader.splashCanvasGroup),
                 Solid(cream).Named("Fade").Alpha(0.0f).Bind(loader.fadeCanvasGroup),
             });
}
